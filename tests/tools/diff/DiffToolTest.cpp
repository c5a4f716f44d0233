// ovdtool diff as a program: its JSON object, its text, its CSV files, and a board that
// does not load reported as ovdtool info reports it.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fstream>
#include <sstream>

#include "Csv.h"
#include "support/BoardFiles.h"
#include "support/ToolProcess.h"

namespace orvane {
namespace {

using Outcome = test::ToolOutcome;

Outcome Tool(const std::string& subcommand, const std::vector<std::string>& args) {
  std::string command = test::ShellQuoted(OVDTOOL_PATH) + " " + subcommand;
  for (const auto& a : args) command += " " + test::ShellQuoted(a);
  return test::RunShellCommand(command + " 2>/dev/null");
}

// The small board, or a revision of it with six changes: nail 3 moved by (3, 4), nail 4 on
// GND, nail 2 gone, nail 9 added, pin U1.2 on GND, and CLK renamed CLOCK; either shifted by
// (dx, dy).
Tables Revision(bool changed, double dx = 0, double dy = 0) {
  Tables t = test::SmallBoard();
  if (changed) {
    t = {test::LayoutTable({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}),
         test::PinTable({
             {10, 10, 1, "1", "U1", 1, "GND", "(T)"},
             {20, 10, 2, "2", "U1", 1, "GND", "(T)"},
             {20, 20, 3, "3", "U1", 1, "CLOCK", "(T)"},
             {60, 30, 1, "1", "R1", 2, "GND", "(B)"},
             {70, 30, 2, "2", "R1", 2, "CLOCK", "(B)"},
             {90, 40, 1, "1", "J1", 0, "+3V3", "(T)"},
         }),
         test::NailTable({
             {10, 12, "1", "Signal", "A1", "GND", "(T)"},
             {63, 36, "3", "Signal", "C3", "GND", "(B)"},
             {70, 33, "4", "Signal", "D4", "GND", "(B)"},
             {50, 25, "9", "Signal", "Z9", "+3V3", "(T)"},
         })};
  }
  for (Table& table : t)
    for (auto& row : table.rows)
      for (size_t c = 0; c < table.columns.size(); ++c) {
        const std::string& name = table.columns[c].name;
        if (name == "x" || name == "X") row[c] = std::get<double>(row[c]) + dx;
        if (name == "y" || name == "Y") row[c] = std::get<double>(row[c]) + dy;
      }
  return t;
}

QJsonObject JsonOf(const std::string& text) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
  return doc.object();
}

QJsonObject Only(const QJsonObject& lists, const char* kind, const char* list) {
  const QJsonArray items = lists[kind].toObject()[list].toArray();
  EXPECT_EQ(items.size(), 1) << kind << " " << list;
  return items.isEmpty() ? QJsonObject{} : items[0].toObject();
}

TEST(OvdtoolDiff, JsonNamesEveryChange) {
  test::TempDir dir;
  const std::string a = test::WriteBoard(dir, Revision(false), "a.ovd");
  const std::string b = test::WriteBoard(dir, Revision(true), "b.ovd");
  const Outcome run = Tool("diff", {a, b, "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const QJsonObject diff = JsonOf(run.out);
  EXPECT_EQ(diff["old"].toString().toStdString(), a);
  EXPECT_EQ(diff["new"].toString().toStdString(), b);
  EXPECT_TRUE(diff["shift"].isNull());
  const QJsonObject summary = diff["summary"].toObject();
  EXPECT_EQ(summary["changes"].toInt(), 6);
  EXPECT_EQ(summary["nails"].toObject()["moved"].toInt(), 1);
  EXPECT_EQ(summary["nets"].toObject()["renamed"].toInt(), 1);

  const QJsonObject moved = Only(diff, "nails", "moved");
  EXPECT_EQ(moved["nail"].toString(), "3");
  EXPECT_EQ(moved["side"].toString(), "bottom");
  EXPECT_EQ(moved["from"].toObject()["x"].toDouble(), 60);
  EXPECT_EQ(moved["from"].toObject()["y"].toDouble(), 32);
  EXPECT_EQ(moved["to"].toObject()["x"].toDouble(), 63);
  EXPECT_EQ(moved["to"].toObject()["y"].toDouble(), 36);
  EXPECT_EQ(moved["distance"].toDouble(), 5);
  const QJsonObject changed = Only(diff, "nails", "changed");
  EXPECT_EQ(changed["nail"].toString(), "4");
  EXPECT_EQ(changed["field"].toString(), "net");
  EXPECT_EQ(changed["old"].toString(), "CLK");
  EXPECT_EQ(changed["new"].toString(), "GND");
  EXPECT_EQ(Only(diff, "nails", "removed")["nail"].toString(), "2");
  EXPECT_EQ(Only(diff, "nails", "added")["nail"].toString(), "9");
  const QJsonObject pin = Only(diff, "pins", "changed");
  EXPECT_EQ(pin["part"].toString(), "U1");
  EXPECT_EQ(pin["pin"].toInt(), 2);
  EXPECT_EQ(pin["side"].toString(), "top");
  EXPECT_EQ(pin["new"].toString(), "GND");
  const QJsonObject renamed = Only(diff, "nets", "renamed");
  EXPECT_EQ(renamed["from"].toString(), "CLK");
  EXPECT_EQ(renamed["to"].toString(), "CLOCK");
  for (const char* kind : {"nails", "pins", "parts"})
    for (const char* list : {"added", "removed", "moved", "changed"})
      EXPECT_TRUE(diff[kind].toObject()[list].isArray()) << kind << " " << list;
  EXPECT_TRUE(diff["nets"].toObject()["added"].toArray().isEmpty());
}

TEST(OvdtoolDiff, AShiftedOriginIsOneShift) {
  test::TempDir dir;
  const std::string a = test::WriteBoard(dir, Revision(false), "a.ovd");
  const Outcome same =
      Tool("diff", {a, test::WriteBoard(dir, Revision(false, 25, -5), "s.ovd"), "--json"});
  ASSERT_EQ(same.exitCode, 0) << same.out;
  const QJsonObject diff = JsonOf(same.out);
  EXPECT_EQ(diff["shift"].toObject()["dx"].toDouble(), 25);
  EXPECT_EQ(diff["shift"].toObject()["dy"].toDouble(), -5);
  EXPECT_EQ(diff["summary"].toObject()["changes"].toInt(), 0);
  EXPECT_FALSE(diff["outline"].toObject()["differs"].toBool());
  // Changed and shifted: the same changes as without the shift.
  const Outcome both =
      Tool("diff", {a, test::WriteBoard(dir, Revision(true, 25, -5), "t.ovd"), "--json"});
  EXPECT_EQ(JsonOf(both.out)["summary"].toObject()["changes"].toInt(), 6);
  EXPECT_EQ(Only(JsonOf(both.out), "nails", "moved")["distance"].toDouble(), 5);
}

TEST(OvdtoolDiff, TextStartsWithTheCounts) {
  test::TempDir dir;
  const std::string a = test::WriteBoard(dir, Revision(false), "a.ovd");
  const Outcome run = Tool("diff", {a, test::WriteBoard(dir, Revision(true), "b.ovd")});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  std::istringstream lines(run.out);
  std::string first, second;
  std::getline(lines, first), std::getline(lines, second);
  EXPECT_EQ(first.rfind("Changes from ", 0), 0u) << first;
  EXPECT_EQ(
      second,
      "1 nails added, 1 nails removed, 1 nails moved, 1 nails changed, 1 pins changed, 1 nets "
      "renamed, 6 changes");
  EXPECT_NE(run.out.find("nail 3 (bottom): moved 5 by (3, 4) from (60, 32) to (63, 36)\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(Tool("diff", {a, a}).out.find("\n0 changes\n"), std::string::npos);
}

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

TEST(OvdtoolDiff, CsvWritesOneFilePerKind) {
  test::TempDir dir;
  const std::string out = dir.File("diff");
  const Outcome run = Tool("diff", {test::WriteBoard(dir, Revision(false), "a.ovd"),
                                    test::WriteBoard(dir, Revision(true), "b.ovd"), "--csv", out});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  using Rows = std::vector<std::vector<std::string>>;
  const Rows nails = CsvRows(out + "/nails.csv");
  ASSERT_EQ(nails.size(), 5u);
  EXPECT_EQ(nails[0],
            (std::vector<std::string>{"change", "nail", "side", "net", "field", "old", "new",
                                      "from x", "from y", "to x", "to y", "dx", "dy", "distance"}));
  EXPECT_EQ(nails[3], (std::vector<std::string>{"moved", "3", "bottom", "GND", "", "", "", "60",
                                                "32", "63", "36", "3", "4", "5"}));
  EXPECT_EQ(CsvRows(out + "/nets.csv"), (Rows{{"change", "net", "new name", "pins", "nails"},
                                              {"renamed", "CLK", "CLOCK", "", ""}}));
  EXPECT_EQ(CsvRows(out + "/pins.csv").size(), 2u);
  EXPECT_EQ(CsvRows(out + "/parts.csv").size(), 1u);
  const Rows summary = CsvRows(out + "/summary.csv");
  EXPECT_NE(std::find(summary.begin(), summary.end(), std::vector<std::string>{"changes", "6"}),
            summary.end());
}

TEST(OvdtoolDiff, ABoardThatDoesNotLoadIsReportedAsInfoReportsIt) {
  test::TempDir dir;
  const std::string good = test::WriteBoard(dir, Revision(false), "a.ovd");
  const std::string text = dir.File("notes.ovd");
  std::ofstream(text) << "not a database\n";
  for (const std::string& bad : {dir.File("missing.ovd"), text}) {
    const Outcome info = Tool("info", {bad});
    for (const auto& pair :
         {std::vector<std::string>{bad, good}, {good, bad}, {good, bad, "--json"}}) {
      const Outcome run = Tool("diff", pair);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.out, info.out);
    }
  }
}

TEST(OvdtoolDiff, RejectsBadUsage) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"a.ovd"},
                                             {"a.ovd", "b.ovd", "c.ovd"},
                                             {"a.ovd", "b.ovd", "--tolerance"},
                                             {"a.ovd", "b.ovd", "--tolerance", "-1"},
                                             {"a.ovd", "b.ovd", "--tolerance", "x"},
                                             {"a.ovd", "b.ovd", "--csv"},
                                             {"a.ovd", "b.ovd", "--json", "--csv", "d"}}) {
    const Outcome run = Tool("diff", args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace orvane
