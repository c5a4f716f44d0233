// ovdtool measure as a program: nails, pins and positions of a real board file, every unit,
// the probe pitch of two nails, and clear failures.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "support/BoardFiles.h"
#include "support/ToolProcess.h"

namespace orvane {
namespace {

test::ToolOutcome Measure(const std::vector<std::string>& args) {
  std::string command = test::ShellQuoted(OVDTOOL_PATH) + " measure";
  for (const auto& a : args) command += " " + test::ShellQuoted(a);
  return test::RunShellCommand(command + " 2>&1");
}

QJsonObject JsonOf(const std::string& text) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
  return doc.object();
}

TEST(OvdtoolMeasure, TwoNailsInEveryUnit) {
  test::TempDir dir;
  const std::string board = test::WriteBoard(dir, test::SmallBoard());
  // Nails 3 (60, 32) and 4 (70, 33) of the bottom side: 10.0498756 apart.
  struct Case {
    std::vector<std::string> unit;
    const char* name;
    QJsonValue probeClass;
  };
  const Case cases[] = {{{}, "file", QJsonValue::Null},
                        {{"--unit", "mil"}, "mil", 0},
                        {{"--unit", "mm"}, "mm", 100},
                        {{"--unit", "inch"}, "inch", 100},
                        {{"--unit", "file"}, "file", QJsonValue::Null}};
  for (const Case& c : cases) {
    std::vector<std::string> args{board, "3", "4"};
    args.insert(args.end(), c.unit.begin(), c.unit.end());
    const test::ToolOutcome run = Measure(args);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const QJsonObject m = JsonOf(run.out);
    EXPECT_EQ(m["unit"].toString(), c.name);
    EXPECT_EQ(m["dx"].toDouble(), 10);
    EXPECT_EQ(m["dy"].toDouble(), 1);
    EXPECT_EQ(m["distance"].toDouble(), 10.0498756);
    EXPECT_NEAR(m["angle"].toDouble(), 5.7105931, 1e-7);
    EXPECT_EQ(m["probeClass"], c.probeClass) << c.name;
    const QJsonObject from = m["from"].toObject();
    EXPECT_EQ(from["kind"].toString(), "nail");
    EXPECT_EQ(from["name"].toString(), "3");
    EXPECT_EQ(from["side"].toString(), "bottom");
    EXPECT_EQ(from["x"].toDouble(), 60);
    EXPECT_EQ(from["y"].toDouble(), 32);
  }
}

TEST(OvdtoolMeasure, APinToAPositionHasNoProbeClass) {
  test::TempDir dir;
  const std::string board = test::WriteBoard(dir, test::SmallBoard());
  const test::ToolOutcome run = Measure({board, "u1.2", "20,40", "--unit", "mm"});
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const QJsonObject m = JsonOf(run.out);
  EXPECT_EQ(m["from"].toObject()["name"].toString(), "U1.2");
  EXPECT_EQ(m["to"].toObject()["kind"].toString(), "point");
  EXPECT_EQ(m["dx"].toDouble(), 0);
  EXPECT_EQ(m["dy"].toDouble(), 30);
  EXPECT_EQ(m["angle"].toDouble(), 90);
  EXPECT_FALSE(m.contains("probeClass"));
}

TEST(OvdtoolMeasure, ANameTheBoardDoesNotHoldOrBadUsageFails) {
  test::TempDir dir;
  const std::string board = test::WriteBoard(dir, test::SmallBoard());
  const test::ToolOutcome missing = Measure({board, "3", "X7"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.out.find("no nail or pin named X7"), std::string::npos) << missing.out;
  EXPECT_EQ(Measure({board, "3", "4", "--unit", "cm"}).exitCode, 2);
  EXPECT_EQ(Measure({board, "3"}).exitCode, 2);
  const test::ToolOutcome noFile = Measure({dir.File("none.ovd"), "3", "4"});
  EXPECT_EQ(noFile.exitCode, 1);
  EXPECT_NE(noFile.out.find("\"loaded\":false"), std::string::npos) << noFile.out;
}

}  // namespace
}  // namespace orvane
