// ovdtool report as a program: its text, its JSON and its CSV files read back, and a
// failed load reported as ovdtool info reports it.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Csv.h"
#include "model/WholeFile.h"
#include "support/BoardFiles.h"
#include "support/FullDisk.h"
#include "support/ToolProcess.h"

namespace orvane {
namespace {

using Outcome = test::ToolOutcome;

// Only the program path and the arguments are quoted; the subcommand goes in bare, so it must be a
// plain word. No redirection is added here: each caller appends its own, which decides whether
// messages end up in Outcome::out.
std::string CommandLine(const std::string& subcommand, const std::vector<std::string>& args) {
  std::string command = test::ShellQuoted(OVDTOOL_PATH) + " " + subcommand;
  for (const auto& a : args) command += " " + test::ShellQuoted(a);
  return command;
}

// Appends test::kNoErrors after the arguments, so out is compared as standard output. A test that
// checks the wording of a message must build its command from CommandLine and append 2>&1 instead,
// as AFolderThatCannotBeMadeIsNamed does.
Outcome Tool(const std::string& subcommand, const std::vector<std::string>& args) {
  return test::RunShellCommand(CommandLine(subcommand, args) + test::kNoErrors);
}

// The small board and a part C9 whose two pins share a net without a nail: of the four
// nets of two pins three have a nail; the bottom nails stand 10.0498756 apart, the top
// ones 21.5406592.
std::string ReportBoard(const test::TempDir& dir) {
  // The tables are reached by position: index 1 takes the pin rows here and index 2 takes nail
  // rows in the wide spacing test. A change of order in SmallBoard would send the rows to the
  // wrong table.
  Tables tables = test::SmallBoard();
  Tables spare{test::PinTable(
      {{40, 40, 1, "1", "C9", 1, "SPARE", "(T)"}, {45, 40, 2, "2", "C9", 1, "SPARE", "(T)"}})};
  for (auto& row : spare[0].rows) tables[1].rows.push_back(row);
  return test::WriteBoard(dir, tables);
}

// A function that returns a value cannot use ASSERT, so a parse error is recorded and the caller
// goes on with an empty object, whose lookups read as 0, empty text or empty arrays. The text is
// printed with the failure to show what was parsed.
QJsonObject JsonOf(const std::string& text) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
  return doc.object();
}

TEST(OvdtoolReport, JsonNamesTheMainFigures) {
  test::TempDir dir;
  const Outcome run = Tool("report", {ReportBoard(dir), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const QJsonObject report = JsonOf(run.out);
  const QJsonObject summary = report["summary"].toObject();
  // GND, +3V3 and CLK have a nail and SPARE has none, so 3 of 4 nets gives 75 percent.
  EXPECT_EQ(summary["nodalAccess"].toDouble(), 75);
  EXPECT_EQ(summary["nets"].toInt(), 4);
  EXPECT_EQ(summary["pins"].toInt(), 8);
  // A pin can count on both sides: the text form gives top 6 and bottom 3, 9 together, for 8 pins
  // in all.
  EXPECT_EQ(summary["top"].toObject()["pins"].toInt(), 6);
  EXPECT_EQ(summary["bottom"].toObject()["nails"].toInt(), 2);
  const QJsonArray nets = report["netsWithoutNail"].toArray();
  ASSERT_EQ(nets.size(), 1);
  EXPECT_EQ(nets[0].toObject()["name"].toString(), "SPARE");
  EXPECT_EQ(nets[0].toObject()["pins"].toInt(), 2);
  EXPECT_EQ(report["partsWithoutNail"].toArray()[0].toObject()["name"].toString(), "C9");
  const QJsonArray pairs = report["nailPairs"].toArray();
  // With no --spacing each side contributes its closest pair, here one for the bottom and one for
  // the top.
  ASSERT_EQ(pairs.size(), 2);
  // Exact equality works because the tool writes nine significant digits. The bottom nails at (60,
  // 32) and (70, 33) are the root of 10 x 10 + 1 x 1 = 101 apart, written as 10.0498756, which
  // parses to the same double as the literal.
  EXPECT_EQ(pairs[0].toObject()["distance"].toDouble(), 10.0498756);
  EXPECT_EQ(pairs[0].toObject()["side"].toString(), "bottom");
  EXPECT_EQ(pairs[1].toObject()["distance"].toDouble(), 21.5406592);
  // The key must be there with the value null: a missing key reads as undefined, for which
  // isNull() is false.
  EXPECT_TRUE(report["spacingThreshold"].isNull());
}

TEST(OvdtoolReport, SpacingListsEveryPairCloserThanIt) {
  test::TempDir dir;
  // Just under the top pair's distance.
  const Outcome run = Tool("report", {ReportBoard(dir), "--json", "--spacing", "21.540659"});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const QJsonObject report = JsonOf(run.out);
  EXPECT_EQ(report["spacingThreshold"].toDouble(), 21.540659);
  const QJsonArray pairs = report["nailPairs"].toArray();
  // The top pair at 21.5406592 is not below 21.540659 and drops out, while the bottom pair at
  // 10.0498756 stays. The threshold therefore replaces the closest pair of each side as the rule
  // for what is listed.
  ASSERT_EQ(pairs.size(), 1);
  EXPECT_EQ(pairs[0].toObject()["nailA"].toString(), "3");
  EXPECT_EQ(pairs[0].toObject()["nailB"].toString(), "4");
}

TEST(OvdtoolReport, TextIsASummaryAndTheLists) {
  test::TempDir dir;
  const Outcome run = Tool("report", {ReportBoard(dir)});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  // Each fragment is looked for on its own, so the order of the sections is not checked. The
  // spaces inside the fragments do count: they pin the column widths, which follow the longest
  // entry of this board.
  for (const char* line :
       {"Nodal access: 75.0 % (3 of 4 nets of two or more pins)\n", "Pins: 8 (top 6, bottom 3)\n",
        "Nets without a nail (1)\n", "  SPARE 2    1     top\n", "Nails without a net: none\n",
        "  Side   Nail Other nail Distance (file units) Net Other net\n",
        "  bottom 3    4          10.0498756            GND CLK\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

// Opens the file in binary so that its line ends reach ParseCsv unchanged. A parse failure is
// recorded and gives no rows; otherwise the header comes back as row 0 and data starts at row 1.
// Only the text of each cell is kept.
std::vector<std::vector<std::string>> CsvRows(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const auto records = ovdtool::ParseCsv(text.str(), path);
  EXPECT_TRUE(records.ok()) << path;
  std::vector<std::vector<std::string>> rows;
  if (!records.ok()) return rows;
  for (const auto& record : *records) {
    rows.emplace_back();
    for (const auto& cell : record.cells) rows.back().push_back(cell.text);
  }
  return rows;
}

TEST(OvdtoolReport, CsvWritesOneFilePerList) {
  test::TempDir dir;
  // The test does not create this folder; the tool has to make it before it writes the lists.
  const std::string out = dir.File("report");
  const Outcome run = Tool("report", {ReportBoard(dir), "--csv", out});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(CsvRows(out + "/nets-without-nail.csv"),
            (Rows{{"net", "pins", "parts", "sides"}, {"SPARE", "2", "1", "top"}}));
  EXPECT_EQ(CsvRows(out + "/nail-pairs.csv")[1],
            (std::vector<std::string>{"bottom", "3", "4", "10.0498756", "GND", "CLK"}));
  const Rows summary = CsvRows(out + "/summary.csv");
  // The summary is a list of name and value rows, searched by content so that new figures or
  // another order do not break the test.
  EXPECT_NE(
      std::find(summary.begin(), summary.end(), std::vector<std::string>{"nodalAccess", "75"}),
      summary.end());
  // The counts include the header: parts-without-nail has 2 rows, the header and C9, and a count
  // of 1 means a header alone. A list with no entries must still get its file.
  const std::pair<const char*, size_t> lists[] = {
      {"parts-without-nail", 2}, {"parts-partly-reached", 1}, {"nails-on-unknown-net", 1},
      {"nails-without-net", 1},  {"nails-at-same-place", 1},  {"duplicate-nail-names", 1}};
  for (const auto& [name, rows] : lists)
    EXPECT_EQ(CsvRows(out + "/" + name + ".csv").size(), rows) << name;  // with the header
}

TEST(OvdtoolReport, AFailedLoadIsReportedAsInfoReportsIt) {
  test::TempDir dir;
  const std::string text = dir.File("notes.ovd");
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the tool reads it.
  std::ofstream(text) << "not a database\n";
  for (const std::string& file : {dir.File("missing.ovd"), text}) {
    // The output of info serves as the expected text, so a new wording of load errors needs no
    // change here as long as both subcommands share it.
    const Outcome info = Tool("info", {file});
    for (const std::vector<std::string>& form :
         std::vector<std::vector<std::string>>{{}, {"--json"}, {"--csv", dir.File("out")}}) {
      // The file comes first and the options of the form follow. All three forms must print the
      // same text, so --json and --csv do not change how a failed load is reported.
      std::vector<std::string> args{file};
      args.insert(args.end(), form.begin(), form.end());
      const Outcome run = Tool("report", args);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.out, info.out);
    }
  }
}

TEST(OvdtoolLists, WritesPartsNetsAndNailsAsTheWindowListsThem) {
  test::TempDir dir;
  const std::string out = dir.File("lists");
  const Outcome run = Tool("lists", {ReportBoard(dir), out});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  using Rows = std::vector<std::vector<std::string>>;
  const Rows parts = CsvRows(out + "/parts.csv");
  EXPECT_EQ(parts.front(), (std::vector<std::string>{"Part", "Side", "Pins", "Pins with nail", "X1",
                                                     "Y1", "X2", "Y2"}));
  EXPECT_EQ(parts.size(), 5u);  // C9, J1, U1 on top, R1 below
  // C9's box around its pins at (40, 40) and (45, 40), with the part margin.
  const auto c9 =
      std::find_if(parts.begin(), parts.end(), [](const auto& row) { return row[0] == "C9"; });
  // Stops the test before the iterator is dereferenced when no row is named C9.
  ASSERT_NE(c9, parts.end());
  // The margin is 0.008462 on every edge: 40 - 0.008462 = 39.991538 and 45 + 0.008462 = 45.008462.
  // The 0 is its pins with a nail, since SPARE has none.
  EXPECT_EQ(*c9, (std::vector<std::string>{"C9", "top", "2", "0", "39.991538", "39.991538",
                                           "45.008462", "40.008462"}));
  const Rows nets = CsvRows(out + "/nets.csv");
  // The header and the four nets GND, +3V3, CLK and SPARE.
  EXPECT_EQ(nets.size(), 5u);
  EXPECT_EQ(nets[1], (std::vector<std::string>{"GND", "1", "1", "2", "2"}));
  const Rows nails = CsvRows(out + "/nails.csv");
  // The nails' positions as the file gives them.
  EXPECT_EQ(nails, (Rows{{"Nail", "Side", "Net", "Type", "Grid", "X", "Y"},
                         {"1", "top", "GND", "Signal", "A1", "10", "12"},
                         {"2", "top", "+3V3", "Power", "B2", "30", "20"},
                         {"3", "bottom", "GND", "Signal", "C3", "60", "32"},
                         {"4", "bottom", "CLK", "Signal", "D4", "70", "33"}}));
  const Outcome missing = Tool("lists", {dir.File("missing.ovd"), out});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, Tool("info", {dir.File("missing.ovd")}).out);
  // One argument is a usage error with exit code 2, apart from the 1 of a failed load above. The
  // test never creates a.ovd, so the arguments must be judged before the file is opened.
  EXPECT_EQ(Tool("lists", {"a.ovd"}).exitCode, 2);
}

// A folder that cannot be made (a file stands where a folder of its path must be) is named
// in the message as it was given (on Windows a path's own text is wide).
TEST(OvdtoolReport, AFolderThatCannotBeMadeIsNamed) {
  test::TempDir dir;
  const std::string board = ReportBoard(dir);
  // The result tests false when the write succeeded. The test needs plan to exist as a file, since
  // only then can no folder be made beneath it.
  ASSERT_FALSE(WriteWholeFile(dir.File("plan"), "a file\n"));
  const std::string folder = dir.File("plan/out");
  const std::pair<std::string, std::vector<std::string>> runs[] = {
      {"report", {board, "--csv", folder}}, {"lists", {board, folder}}};
  for (const auto& [subcommand, args] : runs) {
    // Tool would not do here: the message goes to standard error, which has to be merged into out
    // to be searched.
    const Outcome run = test::RunShellCommand(CommandLine(subcommand, args) + " 2>&1");
    EXPECT_EQ(run.exitCode, 1) << subcommand;
    // The match ends after the colon and space, leaving the system's own reason unchecked because
    // its wording differs between platforms.
    EXPECT_TRUE(run.out.find("ovdtool " + subcommand + ": cannot make the folder " + folder +
                             ": ") != std::string::npos)
        << run.out;
  }
}

// A spacing wider than the board counts every pair of a side and lists only the nearest
// of each side: 120 top nails make 7,140 pairs, of which 5,000 are listed.
TEST(OvdtoolReport, ASpacingWiderThanTheBoardListsTheNearestAndCountsThemAll) {
  test::TempDir dir;
  Tables tables = test::SmallBoard();
  // The added nails stand on one line at y 20, from x 1 to x 60.5 in steps of 0.5, and join the
  // two top nails the board already has.
  for (int i = 0; i < 120; ++i)
    tables[2].rows.push_back(test::NailTable({{1.0 + i * 0.5, 20, "x" + std::to_string(i), "Signal",
                                               "Z1", "GND", "(T)"}})
                                 .rows[0]);
  const std::string board = test::WriteBoard(dir, tables);
  const Outcome json = Tool("report", {board, "--json", "--spacing", "1e9"});
  ASSERT_EQ(json.exitCode, 0) << json.out;
  const QJsonObject report = JsonOf(json.out);
  // The limit of 5,000 applies to each side by itself: 5,000 top pairs and the single bottom pair
  // make 5,001.
  EXPECT_EQ(report["nailPairs"].toArray().size(), 5001);  // and the bottom pair
  // The 120 added nails and the board's own two make 122, so 122 x 121 / 2 = 7,381 pairs; with the
  // bottom pair the text below says 7,382.
  EXPECT_EQ(report["nailPairCount"].toObject()["top"].toInt(), 122 * 121 / 2);
  EXPECT_EQ(report["nailPairCount"].toObject()["bottom"].toInt(), 1);
  const Outcome text = Tool("report", {board, "--spacing", "1e9"});
  EXPECT_NE(text.out.find("Nail pairs closer than 1e+09 file units: 7,382 (top 7,381, bottom 1)"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("Showing the closest 5,001 of 7,382 pairs (top 7,381, bottom 1)"),
            std::string::npos);
}

// Output to a full disk, on standard output or into a file, is a failure with its reason
// for every subcommand that writes.
TEST(OvdtoolOutput, AFullDiskFailsWithTheReason) {
  ORVANE_SKIP_WITHOUT_FULL_DEVICE();
  test::TempDir dir;
  const std::string board = ReportBoard(dir);
  // The arguments are spliced into the shell command as they stand, so each path in them must
  // already be quoted.
  struct Case {
    std::string arguments, error;
  };
  const auto expect = [](const Case& c) {
    // The order of the redirections matters: 2>&1 first points standard error at the captured
    // output, then > sends standard output alone to the full device. The other way round the
    // message would go to the device too and out would be empty.
    const Outcome run = test::RunShellCommand(test::ShellQuoted(OVDTOOL_PATH) + " " + c.arguments +
                                              " 2>&1 >" + test::kFullDevice);
    EXPECT_EQ(run.exitCode, 1) << c.arguments;
    EXPECT_EQ(run.out, c.error + "\n") << c.arguments;
  };
  const Case toStandardOutput[] = {
      {"info " + test::ShellQuoted(board) + " --records",
       "ovdtool info: cannot write the output: No space left on device"},
      {"report " + test::ShellQuoted(board),
       "ovdtool report: cannot write the output: No space left on device"},
      {"report " + test::ShellQuoted(board) + " --json",
       "ovdtool report: cannot write the output: No space left on device"},
  };
  for (const Case& c : toStandardOutput) expect(c);
  // Placed after the standard output cases so that those have already run where the links cannot
  // be used.
  ORVANE_SKIP_WITHOUT_FULL_DISK_LINKS();
  for (const char* folder : {"lists", "csv", "export"})
    std::filesystem::create_directory(dir.File(folder));
  // A link stands in for one output file in each folder, so the tool's write to that name reaches
  // the full device. It must be the file named in the expected message below.
  for (const char* file : {"lists/parts.csv", "csv/summary.csv", "export/layout.csv"})
    std::filesystem::create_symlink(test::kFullDevice, dir.File(file));
  const Case toFiles[] = {
      {"report " + test::ShellQuoted(board) + " --csv " + test::ShellQuoted(dir.File("csv")),
       "ovdtool report: cannot write " + dir.File("csv/summary.csv") + ": No space left on device"},
      {"lists " + test::ShellQuoted(board) + " " + test::ShellQuoted(dir.File("lists")),
       "ovdtool lists: cannot write " + dir.File("lists/parts.csv") + ": No space left on device"},
      {"export " + test::ShellQuoted(board) + " " + test::ShellQuoted(dir.File("export")),
       "ovdtool export: cannot write " + dir.File("export/layout.csv") +
           ": No space left on device"},
  };
  for (const Case& c : toFiles) expect(c);
}

// None of these files is created, so exit code 2 instead of 1 shows that the arguments are judged
// before any load. A spacing of 0 is refused like text that is no number, and --json excludes
// --csv.
TEST(OvdtoolReport, RejectsBadUsage) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"a.ovd", "b.ovd"},
                                             {"a.ovd", "--spacing"},
                                             {"a.ovd", "--spacing", "0"},
                                             {"a.ovd", "--spacing", "x"},
                                             {"a.ovd", "--csv"},
                                             {"a.ovd", "--json", "--csv", "d"}}) {
    const Outcome run = Tool("report", args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace orvane
