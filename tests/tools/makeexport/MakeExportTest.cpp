// ovdtool make and export, run as a program: make writes what the CSV files say, export
// writes it back so that make of the export gives the same file again.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "jet/JetTables.h"
#include "jet/JetTestValues.h"
#include "support/BoardFiles.h"

namespace orvane::test {
namespace {

struct ToolRun {
  int exitCode = -1;
  std::string err;
};

std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

const char* kLayout = "x,y,r\n0,0,\n100,0.1,0.30000000000000004\n100,50,-0\n";
const char* kPin =
    "X,Y,Pin,Name,Part,Layer,Net,tb\n"
    "10,10,1,\"a, \"\"b\"\"\",U1,1,,(T)\n"
    "5e-324,-2.5,-32768,\"\",U1,0,é€中,(B)\n";
const char* kNail = "X:double,Y,Nail:text,Type,Grid,NetName,tb\n1e300,2,1,Signal,A1,GND,(T)\n";

class MakeExportTest : public ::testing::Test {
 protected:
  TempDir dir;

  ToolRun Tool(const std::string& arguments) {
    const std::string errFile = dir.File("stderr.txt");
    const std::string command =
        Quoted(OVDTOOL_PATH) + " " + arguments + " >/dev/null 2>" + Quoted(errFile);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(errFile)};
  }
  // Writes the three CSV files into folder `name` and returns make's arguments for them.
  std::string CsvArgs(const std::string& name, const std::string& pin = kPin) {
    std::filesystem::create_directories(dir.File(name));
    WriteText(dir.File(name + "/layout.csv"), kLayout);
    WriteText(dir.File(name + "/pin.csv"), pin);
    WriteText(dir.File(name + "/Nail.csv"), kNail);
    return MakeArgs(name);
  }
  std::string MakeArgs(const std::string& folder) {
    return "--layout " + Quoted(dir.File(folder + "/layout.csv")) + " --pin " +
           Quoted(dir.File(folder + "/pin.csv")) + " --nail " +
           Quoted(dir.File(folder + "/Nail.csv"));
  }
};

TEST_F(MakeExportTest, MakeWritesTheValuesTheCsvFilesHold) {
  const ToolRun run = Tool("make " + Quoted(dir.File("a.ovd")) + " " + CsvArgs("csv"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto tables = ReadJetTables(dir.File("a.ovd"));
  ASSERT_TRUE(tables.ok()) << tables.error().message;
  ASSERT_EQ(tables->size(), 3u);
  const Table& layout = (*tables)[0];
  EXPECT_EQ(layout.rows[1][1], Value(0.1));
  EXPECT_EQ(layout.rows[1][2], Value(0.30000000000000004));
  EXPECT_EQ(layout.rows[0][2], Value(Null{}));
  const Table& pin = (*tables)[1];
  EXPECT_EQ(pin.columns[2].type, ColumnType::Long);
  EXPECT_EQ(pin.rows[0][3], Value(std::string("a, \"b\"")));
  EXPECT_EQ(pin.rows[0][6], Value(Null{}));
  EXPECT_EQ(pin.rows[1][0], Value(5e-324));
  EXPECT_EQ(pin.rows[1][3], Value(std::string()));
  EXPECT_EQ(pin.rows[1][6], Value(std::string("é€中")));
  EXPECT_EQ((*tables)[2].name, "Nail");
  EXPECT_EQ((*tables)[2].rows[0][0], Value(1e300));
}

TEST_F(MakeExportTest, MakeOfAnExportGivesTheSameFile) {
  ASSERT_EQ(Tool("make " + Quoted(dir.File("a.ovd")) + " " + CsvArgs("csv")).exitCode, 0);
  const ToolRun exported =
      Tool("export " + Quoted(dir.File("a.ovd")) + " " + Quoted(dir.File("out")));
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(ReadText(dir.File("out/pin.csv")),
            "X:double,Y:double,Pin:long,Name:text,Part:text,Layer:long,Net:text,tb:text\n"
            "10,10,1,\"a, \"\"b\"\"\",U1,1,,(T)\n"
            "5e-324,-2.5,-32768,\"\",U1,0,é€中,(B)\n");
  ASSERT_EQ(Tool("make " + Quoted(dir.File("b.ovd")) + " " + MakeArgs("out")).exitCode, 0);
  EXPECT_EQ(ReadText(dir.File("a.ovd")), ReadText(dir.File("b.ovd")));
}

TEST_F(MakeExportTest, ExportOfAWrittenBoardReadsBackTheSameTables) {
  const std::string board = WriteBoard(dir, SmallBoard());
  ASSERT_EQ(Tool("export " + Quoted(board) + " " + Quoted(dir.File("out"))).exitCode, 0);
  ASSERT_EQ(Tool("make " + Quoted(dir.File("again.ovd")) + " " + MakeArgs("out")).exitCode, 0);
  auto before = ReadJetTables(board);
  auto after = ReadJetTables(dir.File("again.ovd"));
  ASSERT_TRUE(before.ok() && after.ok());
  ExpectSameTables(*before, *after);
}

TEST_F(MakeExportTest, BadUsageExitsWithTwo) {
  const std::string out = Quoted(dir.File("u.ovd"));
  const std::string args = CsvArgs("csv");
  for (const std::string& bad :
       {std::string("make"), "make " + out, "make " + out + " --layout x.csv --pin y.csv",
        "make " + out + " " + args + " --extra z.csv", "make " + args,
        std::string("export only-one.ovd"), std::string("export a b c")}) {
    const ToolRun run = Tool(bad);
    EXPECT_EQ(run.exitCode, 2) << bad;
    EXPECT_NE(run.err.find("usage: ovdtool"), std::string::npos) << bad;
  }
}

TEST_F(MakeExportTest, FailuresExitWithOneAndSayWhy) {
  const std::string out = dir.File("f.ovd");
  struct Failure {
    std::string arguments;
    std::string message;
  };
  WriteText(dir.File("text.ovd"), "not a board file\n");
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);  // with no writer: a read would wait
  const Failure failures[] = {
      {"make " + Quoted(out) + " " + CsvArgs("bad", "X,Pin\n1,2.5\n"),
       "pin.csv, line 2, column Pin: \"2.5\" is not a whole number"},
      {"make " + Quoted(out) + " " + CsvArgs("long", "Net\n" + std::string(256, 'n') + "\n"),
       "table pin, row 1, column Net: the text is 256 characters long"},
      {"make " + Quoted(out) + " --layout " + Quoted(dir.File("none.csv")) + " --pin x --nail y",
       "cannot read"},
      {"make " + Quoted(out) + " --layout /dev/zero --pin x --nail y",
       "cannot read /dev/zero: it is a device, not a plain file"},
      {"make " + Quoted(out) + " --layout " + Quoted(dir.File("pipe")) + " --pin x --nail y",
       "it is a pipe, not a plain file"},
      {"make " + Quoted(out) + " --layout " + Quoted(dir.File("bad")) + " --pin x --nail y",
       "it is a folder, not a file"},
      {"export " + Quoted(dir.File("text.ovd")) + " " + Quoted(dir.File("o1")), "text.ovd"},
      {"export " + Quoted(WriteBoard(dir, {SmallBoard()[0]}, "nopin.ovd")) + " " +
           Quoted(dir.File("o2")),
       "has no table pin"},
  };
  for (const auto& failure : failures) {
    const ToolRun run = Tool(failure.arguments);
    EXPECT_EQ(run.exitCode, 1) << failure.arguments;
    EXPECT_NE(run.err.find(failure.message), std::string::npos)
        << "expected \"" << failure.message << "\" in: " << run.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << failure.arguments;
  }
}

// A full disk fails make with the reason, and what the output names is left as it was
// when it is not a plain file: here a link to the full device.
TEST_F(MakeExportTest, AFullDiskFailsWithTheReasonAndLeavesTheLink) {
  const std::string link = dir.File("full.ovd");
  std::filesystem::create_symlink("/dev/full", link);
  const ToolRun run = Tool("make " + Quoted(link) + " " + CsvArgs("csv"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "ovdtool make: cannot write the file " + link + ": No space left on device\n");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

}  // namespace
}  // namespace orvane::test
