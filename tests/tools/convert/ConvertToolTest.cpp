// ovdtool convert as a program: a CAD file becomes a board file that loads as the CAD file
// does; a file it cannot read writes nothing. And what ovdtool info adds for CAD files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/BoardFiles.h"
#include "support/CadFiles.h"
#include "support/ToolProcess.h"

namespace orvane {
namespace {

test::ToolOutcome Ovdtool(const std::string& subcommand, const std::vector<std::string>& args,
                          const std::string& stderrTo = "/dev/null") {
  std::string command = test::ShellQuoted(OVDTOOL_PATH) + " " + subcommand;
  for (const auto& a : args) command += " " + test::ShellQuoted(a);
  return test::RunShellCommand(command + " 2>" + test::ShellQuoted(stderrTo));
}

std::string Write(const test::TempDir& dir, const std::string& name, const std::string& text) {
  const std::string path = dir.File(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The info JSON from "state" to the end of the records: what the load gave.
std::string Loaded(const std::string& json) {
  const size_t from = json.find("\"state\""), to = json.find("}]}");
  return from == std::string::npos || to == std::string::npos ? json : json.substr(from, to - from);
}

TEST(OvdtoolConvert, WritesABoardFileThatLoadsAsTheCadFileDoes) {
  test::TempDir dir;
  for (const std::string& text : {test::SmallGenCad("MM"), test::SmallIpc356()}) {
    const std::string in = Write(dir, "board.txt", text), out = dir.File("board.ovd");
    const test::ToolOutcome run = Ovdtool("convert", {in, out});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("board.ovd: "), std::string::npos) << run.out;
    const std::string fromCad = Ovdtool("info", {in, "--records"}).out;
    const std::string fromBoard = Ovdtool("info", {out, "--records"}).out;
    EXPECT_NE(fromCad.find("\"loaded\":true"), std::string::npos) << fromCad;
    EXPECT_EQ(Loaded(fromBoard), Loaded(fromCad));
  }
}

TEST(OvdtoolConvert, AFileItCannotReadWritesNothing) {
  test::TempDir dir;
  std::string bad = test::SmallGenCad();
  bad.replace(bad.find("PLACE 1 1"), 9, "PLACE 1 one");
  struct Case {
    std::string in, message;
  };
  for (const Case& c : {Case{Write(dir, "bad.cad", bad), ":43:9: y must be a number"},
                        Case{Write(dir, "other.txt", "hello\n"), ":1:1: not a GenCAD"},
                        Case{dir.File("missing.cad"), ": the file cannot be read"}}) {
    const std::string out = dir.File("out.ovd"), err = dir.File("err.txt");
    EXPECT_EQ(Ovdtool("convert", {c.in, out}, err).exitCode, 1);
    EXPECT_NE(ReadAll(err).find("ovdtool: " + c.in + c.message), std::string::npos) << ReadAll(err);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(out + ".part"));
  }
  EXPECT_EQ(Ovdtool("convert", {dir.File("a.cad")}).exitCode, 2);
}

TEST(OvdtoolInfo, SaysTheUnitOfACadFileAndThePotentialAccess) {
  test::TempDir dir;
  const std::string ipc =
      Ovdtool("info", {Write(dir, "board.ipc", test::SmallIpc356("CUST 1"))}).out;
  EXPECT_NE(ipc.find(",\"format\":\"IPC-D-356\",\"unit\":\"mm\",\"potentialAccess\":{\"nets\":3,"
                     "\"netsWithAccess\":1,\"percent\":33.33}}"),
            std::string::npos)
      << ipc;
  const std::string gencad =
      Ovdtool("info", {Write(dir, "board.cad", test::SmallGenCad("USER 1200"))}).out;
  EXPECT_NE(gencad.find(",\"format\":\"GenCAD\",\"unit\":\"1/1200 inch\"}"), std::string::npos)
      << gencad;
  const std::string board = Ovdtool("info", {test::WriteBoard(dir, test::SmallBoard())}).out;
  EXPECT_EQ(board.find("\"unit\""), std::string::npos);
}

TEST(OvdtoolReport, SaysThePotentialAccessOfAnIpcFile) {
  test::TempDir dir;
  const std::string report = Ovdtool("report", {Write(dir, "board.ipc", test::SmallIpc356())}).out;
  EXPECT_NE(report.find("\nPotential access: 33.33 % (1 of 3 nets with a pad or via a probe "
                        "reaches)\n"),
            std::string::npos)
      << report;
}

}  // namespace
}  // namespace orvane
