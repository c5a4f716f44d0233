// ovdtool info as a program: its JSON, and its exit codes 0 loaded, 1 not, 2 bad usage.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>

#include "support/BoardFiles.h"
#include "support/ToolProcess.h"

namespace orvane {
namespace {

using Outcome = test::ToolOutcome;

// Runs ovdtool info with these arguments, stderr discarded.
Outcome Info(const std::vector<std::string>& args) {
  std::string command = test::ShellQuoted(OVDTOOL_PATH) + " info";
  for (const auto& a : args) command += " " + test::ShellQuoted(a);
  return test::RunShellCommand(command + test::kNoErrors);
}

using test::JsonText;

std::string Quoted(const std::string& s) {
  return "\"" + JsonText(s) + "\"";
}

TEST(OvdtoolInfo, PrintsTheLoadedBoard) {
  test::TempDir dir;
  Tables board = test::SmallBoard();
  // Must be set before the board is written. The record list below expects this text, with its
  // quotes, backslash and tab, in JSON escapes.
  board[2].rows[1][5] = std::string("say \"hi\"\\\t");  // a NetName to escape
  const std::string path = test::WriteBoard(dir, board);
  const Outcome run = Info({path, "--canvas", "9000,6000", "--records"});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  // Compared as one exact string, which fixes the order of the keys and the form of the numbers.
  // The first outline point shows the fit: file point (0, 0) becomes (450, 5025).
  const std::string head = "{\"file\":" + Quoted(path) +
                           ",\"loaded\":true,\"error\":null,\"messages\":[],"
                           "\"state\":{\"ShowTop\":true,\"BoardScale\":81,\"CentreX\":4500,"
                           "\"CentreY\":3000,\"ExtentX\":100,\"ExtentY\":66.66666666666667},"
                           "\"counts\":{\"Outline\":5,\"TopPins\":4,\"BottomPins\":3,"
                           "\"TopParts\":2,\"BottomParts\":1,\"TopNails\":2,\"BottomNails\":2},"
                           "\"records\":{\"Outline\":[{\"X\":450,\"Y\":5025,\"R\":0},";
  EXPECT_EQ(run.out.substr(0, head.size()), head);
  // The sixteen digits printed for ExtentY must be enough to give the same double again.
  EXPECT_EQ(std::strtod("66.66666666666667", nullptr), 6000.0 / 90);  // reads back exactly
  // Spot checks of the same mapping, x to 81 x + 450 and y to 5025 - 81 y: pin 1 of U1 at file
  // (10, 10) gives 1260 and 4215.
  for (const char* record :
       {"\"TopPins\":[{\"X\":1260,\"Y\":4215,\"Pin\":1,\"Name\":\"1\",\"Part\":\"U1\","
        "\"Layer\":1,\"Net\":\"GND\",\"Colour\":7}",
        "\"BottomParts\":[{\"X1\":",
        "\"TopNails\":[{\"X\":1260,\"Y\":4053,\"Nail\":\"1\",\"Type\":\"Signal\","
        "\"Grid\":\"A1\",\"NetName\":\"GND\",\"Colour\":7}",
        "\"NetName\":\"say \\\"hi\\\"\\\\\\t\""})
    EXPECT_NE(run.out.find(record), std::string::npos) << record;
  // Closes the last table's array, the records object and the whole object, so the output is
  // complete and ends in a line break.
  EXPECT_EQ(run.out.substr(run.out.size() - 4), "]}}\n");
}

TEST(OvdtoolInfo, ReportsAFileThatCannotBeLoaded) {
  test::TempDir dir;
  const std::string missing = dir.File("missing.ovd");
  Outcome run = Info({missing});
  EXPECT_EQ(run.exitCode, 1);
  const std::string cantFind = Quoted("Can't find the file " + missing);
  EXPECT_EQ(run.out.substr(0, run.out.find(",\"state\"")),
            "{\"file\":" + Quoted(missing) + ",\"loaded\":false,\"error\":" + cantFind +
                ",\"messages\":[" + cantFind + "]");

  const std::string text = dir.File("notes.ovd");
  std::ofstream(text) << "not a database\n";
  run = Info({text});
  EXPECT_EQ(run.exitCode, 1);
  const std::string prefix = "\"error\":\"Can't load the board file " + JsonText(text) + ": ";
  EXPECT_NE(run.out.find(prefix), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"counts\":{\"Outline\":0,"), std::string::npos) << run.out;
}

// A file name that is not UTF-8 is written with each stray byte as U+FFFD: the JSON stays
// valid, and valid UTF-8 passes as it is.
TEST(OvdtoolInfo, AFileNameThatIsNotUtf8StaysValidJson) {
  test::TempDir dir;
  const std::pair<std::string, std::string> names[] = {
#ifndef _WIN32  // a Windows file name is UTF-16 text: it cannot hold bytes that are not UTF-8
      {"b\xe9"
       "d.ovd",
       "b\\ufffdd.ovd"},
      {"cut\xe2\x82.ovd", "cut\\ufffd\\ufffd.ovd"},
      {"long\xc0\xaf.ovd", "long\\ufffd\\ufffd.ovd"},
      {"half\xed\xa0\x80.ovd", "half\\ufffd\\ufffd\\ufffd.ovd"},
#endif
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x94\xa9.ovd", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x94\xa9.ovd"},
  };
  for (const auto& [name, written] : names) {
    const std::string path = test::WriteBoard(dir, test::SmallBoard(), name);
    const Outcome run = Info({path});
    EXPECT_EQ(run.exitCode, 0) << written;
    // The folder's name as JSON, the file's name as written (its escapes already there).
    EXPECT_EQ(run.out.substr(0, run.out.find(",\"loaded\"")),
              "{\"file\":\"" + JsonText(dir.File("")) + written + "\"");
  }
}

// A coordinate that is not a finite number fails the load with the table and row.
TEST(OvdtoolInfo, ACoordinateThatIsNotFiniteFailsTheLoad) {
  test::TempDir dir;
  Tables board = test::SmallBoard();
  board[1].rows[2][0] = std::numeric_limits<double>::quiet_NaN();
  const std::string path = test::WriteBoard(dir, board);
  const Outcome run = Info({path});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("\"error\":\"Can't load the board file " + JsonText(path) +
                         ": table pin, column X, row 3: nan is not a finite number\""),
            std::string::npos)
      << run.out;
}

TEST(OvdtoolInfo, RejectsBadUsageWithoutOutput) {
  // No file named here is created by the test, so exit code 2 rather than 1 shows that the
  // arguments are judged before a load is tried.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"a.ovd", "b.ovd"},
                                             {"a.ovd", "--canvas"},
                                             {"a.ovd", "--canvas", "100"},
                                             {"a.ovd", "--canvas", "0,100"},
                                             {"a.ovd", "--canvas", "1,x"},
                                             {"a.ovd", "--size", "1,1"}}) {
    const Outcome run = Info(args);
    EXPECT_EQ(run.exitCode, 2) << args.size();
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace orvane
