// ovdtool report's probe checks as a program: a board with a finding of each kind planted
// at a known distance, read back from the JSON, the CSV files and the text, in the units
// given, and a board with none.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <fstream>
#include <sstream>

#include "support/BoardFiles.h"
#include "support/ToolProcess.h"

namespace orvane {
namespace {

using Outcome = test::ToolOutcome;

Outcome Tool(const std::vector<std::string>& args) {
  std::string command = test::ShellQuoted(OVDTOOL_PATH) + " report";
  for (const auto& a : args) command += " " + test::ShellQuoted(a);
  return test::RunShellCommand(command + " 2>/dev/null");
}

QJsonObject Json(const std::vector<std::string>& args) {
  const Outcome run = Tool(args);
  EXPECT_EQ(run.exitCode, 0) << run.out;
  return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

// On the 100 x 50 outline, in inches: P1 0.3 from U1.2 of another net; E1 0.04 from the
// left edge; X1 outside by 2; W1 on the bottom where its net has top pins only; T1 of type
// "100S" 0.06 from T2. A and B have pins on both sides and nails on top only.
std::string PlantedBoard(const test::TempDir& dir) {
  return test::WriteBoard(dir, {test::LayoutTable({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}),
                                test::PinTable({{10, 10, 1, "1", "U1", 1, "A", "(T)"},
                                                {20, 10, 2, "2", "U1", 1, "B", "(T)"},
                                                {60, 30, 1, "1", "R1", 2, "A", "(B)"},
                                                {70, 30, 2, "2", "R1", 2, "B", "(B)"},
                                                {30, 10, 3, "3", "U1", 1, "C", "(T)"}}),
                                test::NailTable({{20, 10.3, "P1", "Signal", "G1", "A", "(T)"},
                                                 {0.04, 25, "E1", "Signal", "G2", "B", "(T)"},
                                                 {-2, 25, "X1", "Signal", "G3", "B", "(T)"},
                                                 {50, 45, "T1", "100S", "G4", "B", "(T)"},
                                                 {50.06, 45, "T2", "Signal", "G5", "B", "(T)"},
                                                 {80, 40, "W1", "Signal", "G6", "C", "(B)"}})});
}

QJsonObject Only(const QJsonObject& report, const char* list) {
  const QJsonArray items = report[list].toArray();
  EXPECT_EQ(items.size(), 1) << list;
  return items.isEmpty() ? QJsonObject{} : items[0].toObject();
}

TEST(OvdtoolReportProbes, JsonNamesEachFindingWithItsDistanceAndUnit) {
  test::TempDir dir;
  const QJsonObject r = Json({PlantedBoard(dir), "--json", "--unit", "inch", "--keepout-pin", "0.5",
                              "--keepout-part", "0", "--keepout-outline", "0.1"});
  const QJsonObject settings = r["settings"].toObject();
  EXPECT_EQ(settings["unit"].toString(), "inch");
  EXPECT_EQ(settings["keepoutPin"].toObject()["distance"].toDouble(), 0.5);
  EXPECT_EQ(settings["keepoutPin"].toObject()["unit"].toString(), "file");
  EXPECT_EQ(settings["probeClasses"].toArray()[3].toObject()["centres"].toDouble(), 39);

  const QJsonObject pin = Only(r, "nailsNearOtherNetPins");
  EXPECT_EQ(pin["nail"].toString(), "P1");
  EXPECT_EQ(pin["side"].toString(), "top");
  EXPECT_EQ(pin["pin"].toString(), "U1.2");
  EXPECT_EQ(pin["distance"].toDouble(), 0.3);
  EXPECT_EQ(pin["distanceMil"].toDouble(), 300);
  const QJsonArray edge = r["nailsNearOutline"].toArray();
  ASSERT_EQ(edge.size(), 2);
  EXPECT_EQ(edge[0].toObject()["nail"].toString(), "E1");
  EXPECT_EQ(edge[0].toObject()["distance"].toDouble(), 0.04);
  EXPECT_EQ(edge[1].toObject()["nail"].toString(), "X1");
  EXPECT_TRUE(edge[1].toObject()["outside"].toBool());
  EXPECT_EQ(edge[1].toObject()["distance"].toDouble(), 2);
  const QJsonObject type = Only(r, "nailsTooSmallForType");
  EXPECT_EQ(type["nail"].toString(), "T1");
  EXPECT_EQ(type["typeSize"].toDouble(), 100);
  EXPECT_EQ(type["distance"].toDouble(), 0.06);
  EXPECT_EQ(type["probeClass"].toString(), "50");
  const QJsonArray oneSided = r["oneSidedNets"].toArray();
  ASSERT_EQ(oneSided.size(), 2);
  EXPECT_EQ(oneSided[0].toObject()["net"].toString(), "A");
  EXPECT_EQ(oneSided[0].toObject()["nailSides"].toString(), "top");
  EXPECT_EQ(oneSided[1].toObject()["net"].toString(), "B");
  EXPECT_EQ(Only(r, "nailsOnWrongSide")["nail"].toString(), "W1");
  EXPECT_TRUE(r["nailsNearParts"].toArray().isEmpty());
  const QJsonObject top = r["probeClasses"].toObject()["top"].toObject();
  EXPECT_EQ(top["100"].toInt(), 3);
  EXPECT_EQ(top["50"].toInt(), 2);
}

// The distance to a part is to the box of its pins, as the file gives it.
TEST(OvdtoolReportProbes, APartIsAsFarAsTheBoxOfItsPins) {
  test::TempDir dir;
  const QJsonObject r = Json({PlantedBoard(dir), "--json", "--keepout-part", "2"});
  const QJsonObject part = Only(r, "nailsNearParts");
  EXPECT_EQ(part["nail"].toString(), "P1");
  EXPECT_EQ(part["part"].toString(), "U1");
  EXPECT_FALSE(part["inside"].toBool());
  EXPECT_EQ(part["distance"].toDouble(), 0.3);
  EXPECT_EQ(part["unit"].toString(), "file");
}

TEST(OvdtoolReportProbes, TheUnitDecidesTheClassesAndTheDefaults) {
  test::TempDir dir;
  const std::string board = PlantedBoard(dir);
  const QJsonObject unknown = Json({board, "--json"});
  EXPECT_TRUE(unknown["probeClasses"].isNull());
  EXPECT_EQ(unknown["settings"].toObject()["unit"].toString(), "unknown");
  EXPECT_TRUE(unknown["settings"].toObject()["keepoutPin"].toObject()["distance"].isNull());
  EXPECT_TRUE(unknown["nailsTooSmallForType"].toArray().isEmpty());
  EXPECT_EQ(unknown["nailsNearOutline"].toArray().size(), 1);  // outside, whatever the unit
  // In mil the same file numbers are a thousandth: no top nail has 39 mil of room.
  const QJsonObject mil = Json({board, "--json", "--unit", "mil"});
  EXPECT_EQ(mil["settings"].toObject()["keepoutPin"].toObject()["distance"].toDouble(), 15);
  const QJsonObject p1 = mil["nailsNearOtherNetPins"].toArray()[0].toObject();
  EXPECT_EQ(p1["nail"].toString(), "P1");
  EXPECT_EQ(p1["distanceMil"].toDouble(), 0.3);
  EXPECT_EQ(mil["probeClasses"].toObject()["top"].toObject()["none"].toInt(), 5);
}

TEST(OvdtoolReportProbes, CsvAndTextSayEveryUnit) {
  test::TempDir dir;
  const std::string board = PlantedBoard(dir);
  const std::string out = dir.File("csv");
  ASSERT_EQ(Tool({board, "--csv", out, "--unit", "mm", "--keepout-pin", "0.5"}).exitCode, 0);
  std::ifstream in(out + "/nails-near-other-net-pins.csv");
  std::stringstream csv;
  csv << in.rdbuf();
  EXPECT_EQ(csv.str(),
            "nail,side,net,pin,pinNet,distance,distanceUnit,distanceMil\n"
            "P1,top,A,U1.2,B,0.3,file units,11.8110236\n");
  const Outcome text = Tool({board, "--unit", "mm", "--keepout-pin", "0.5"});
  for (const char* line :
       {"Unit: one file unit is 1 mm\n", "Keep-out from pins of other nets: 0.5 file units\n",
        "Keep-out from parts: 0.635 file units (25 mil, the default)\n",
        "Keep-out from the outline: 2.54 file units (100 mil, the default)\n",
        "Nails near a pin of another net (1)\n"})
    EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;
}

TEST(OvdtoolReportProbes, ABoardWithoutFindingsListsNone) {
  test::TempDir dir;
  const std::string board =
      test::WriteBoard(dir, {test::LayoutTable({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}),
                             test::PinTable({{10, 10, 1, "1", "U1", 1, "A", "(T)"},
                                             {20, 10, 2, "2", "U1", 1, "B", "(T)"}}),
                             test::NailTable({{10, 30, "1", "100S", "G1", "A", "(T)"},
                                              {20, 30, "2", "75", "G2", "B", "(T)"}})});
  const QJsonObject r = Json({board, "--json", "--unit", "inch", "--keepout-outline", "1"});
  for (const char* list : {"nailsTooSmallForType", "nailsNearOtherNetPins", "nailsNearParts",
                           "nailsNearOutline", "oneSidedNets", "nailsOnWrongSide"})
    EXPECT_TRUE(r[list].toArray().isEmpty()) << list;
}

TEST(OvdtoolReportProbes, RejectsBadSettings) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"a.ovd", "--unit"},
                                             {"a.ovd", "--unit", "foot"},
                                             {"a.ovd", "--keepout-pin", "-1"},
                                             {"a.ovd", "--keepout-part", "x"},
                                             {"a.ovd", "--keepout-outline", "inf"},
                                             {"a.ovd", "--keepout-outline"}}) {
    const Outcome run = Tool(args);
    EXPECT_EQ(run.exitCode, 2) << args[1];
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace orvane
