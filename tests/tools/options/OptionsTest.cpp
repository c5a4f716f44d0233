// Every program and subcommand answers --help with its usage on standard output and exit
// code 0, and refuses an option it does not have with its usage on standard error and
// exit code 2, never taking either for a file name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/BoardFiles.h"
#include "support/ToolProcess.h"

namespace orvane::test {
namespace {

struct Program {
  std::string command;  // the program and subcommand, quoted for the shell
  std::string usage;    // how its usage text begins
};

std::vector<Program> Programs() {
  const std::string ovdtool = ShellQuoted(OVDTOOL_PATH);
  std::vector<Program> programs = {
      {ShellQuoted(ORVANE_PATH), "usage: orvane "},
      {ovdtool, "usage: ovdtool make "},
#ifdef MAKE_LARGE_BOARD_PATH
      {ShellQuoted(MAKE_LARGE_BOARD_PATH), "usage: make-large-board "},
      {ShellQuoted(BENCH_FIRST_FRAME_PATH), "usage: bench_first_frame "},
#endif
  };
  for (const char* sub :
       {"make", "export", "info", "render", "report", "lists", "tables", "dump", "diff", "convert"})
    programs.push_back({ovdtool + " " + sub, std::string("usage: ovdtool ") + sub + " "});
  return programs;
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ProgramOptions, HelpPrintsTheUsageAndAnUnknownOptionIsRefused) {
  TempDir dir;
  const std::string err = dir.File("err.txt");
  for (const Program& p : Programs()) {
    SCOPED_TRACE(p.command);
    const ToolOutcome help = RunShellCommand("cd " + ShellQuoted(dir.path()) + " && " + p.command +
                                             " --help 2>" + ShellQuoted(err));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind(p.usage, 0), 0u) << help.out;
    const ToolOutcome unknown =
        RunShellCommand("cd " + ShellQuoted(dir.path()) + " && " + p.command +
                        " board.ovd out.png --frobnicate 2>" + ShellQuoted(err));
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(Read(err).find(p.usage), std::string::npos) << Read(err);
  }
  // Nothing was written under either name.
  EXPECT_FALSE(std::filesystem::exists(dir.File("--help")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("out.png")));
}

TEST(ProgramOptions, RenderNamesAnUnknownCommand) {
  TempDir dir;
  const std::string err = dir.File("err.txt");
  const std::string board = WriteBoard(dir, SmallBoard());
  const ToolOutcome run =
      RunShellCommand(ShellQuoted(OVDTOOL_PATH) + " render " + ShellQuoted(board) + " " +
                      ShellQuoted(dir.File("out.png")) + " --frobnicate 2>" + ShellQuoted(err));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(Read(err).rfind("ovdtool render: unknown command --frobnicate\n", 0), 0u) << Read(err);
}

}  // namespace
}  // namespace orvane::test
