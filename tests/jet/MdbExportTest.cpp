// Debian's mdb-export, a reader that is not ours, reads the writer's files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/BoardFiles.h"
#include "support/ToolProcess.h"

namespace orvane::test {
namespace {

// Writes boards into a temporary directory and compares what the command-line tools mdb-export and
// mdb-schema print about them with the exact text expected. Export runs one dump through the shell
// and hands its output to the tests, while the schema test builds its own command. A test skips
// itself where its tool is not installed, so a passing run on such a machine says nothing about
// the file format.
constexpr const char* kMdbExport = "/usr/bin/mdb-export";
constexpr const char* kMdbSchema = "/usr/bin/mdb-schema";

// The path is quoted for the shell but the table name goes in as it is, so pass a plain word. A
// failed run is recorded and its output still returned, since a function with a result cannot use
// ASSERT.
std::string Export(const std::string& path, const std::string& table) {
  const std::string command = std::string(kMdbExport) + " " + ShellQuoted(path) + " " + table;
  const ToolOutcome run = RunShellCommand(command);
  EXPECT_EQ(run.exitCode, 0) << command;
  return run.out;
}

TEST(MdbExport, ReadsTheTablesOfOurFiles) {
  if (!std::filesystem::exists(kMdbExport)) GTEST_SKIP() << "mdb-export is not installed";
  TempDir dir;
  Tables board = SmallBoard();
  // This row adds nulls, a fraction, a negative number and characters of two and three UTF-8
  // bytes.
  board[1].rows.push_back({0.1, -2.5, Value(Null{}), Value(std::string("é€中")),
                           Value(std::string("U2")), 1.0, Value(std::string("")), Value(Null{})});
  const std::string path = WriteBoard(dir, board);
  EXPECT_EQ(Export(path, "layout"), "x,y,r\n0,0,0\n100,0,0\n100,50,0\n0,50,0\n0,0,0\n");
  EXPECT_EQ(Export(path, "pin"),
            "X,Y,Pin,Name,Part,Layer,Net,tb\n"
            "10,10,1,\"1\",\"U1\",1,\"GND\",\"(T)\"\n"
            "20,10,2,\"2\",\"U1\",1,\"+3V3\",\"(T)\"\n"
            "20,20,3,\"3\",\"U1\",1,\"CLK\",\"(T)\"\n"
            "60,30,1,\"1\",\"R1\",2,\"GND\",\"(B)\"\n"
            "70,30,2,\"2\",\"R1\",2,\"CLK\",\"(B)\"\n"
            "90,40,1,\"1\",\"J1\",0,\"+3V3\",\"(T)\"\n"
            "0.1,-2.5,,\"é€中\",\"U2\",1,,\n");
  // The header and its newline take 30 characters and "10," three more, so the check ends at the
  // first X value.
  EXPECT_EQ(Export(path, "Nail").substr(0, 33), "X,Y,Nail,Type,Grid,NetName,tb\n10,");
}

// mdb-schema reads the column definitions: their types and a text column's length.
TEST(MdbExport, MdbSchemaReadsOurColumnsTypesAndLengths) {
  if (!std::filesystem::exists(kMdbSchema)) GTEST_SKIP() << "mdb-schema is not installed";
  TempDir dir;
  const std::string path = WriteBoard(dir, {Table{"pin",
                                                  {{"X", ColumnType::Double},
                                                   {"Pin", ColumnType::Long},
                                                   {"Layer", ColumnType::Integer},
                                                   {"Net", ColumnType::Text}},
                                                  {}}});
  const ToolOutcome run =
      RunShellCommand(std::string(kMdbSchema) + " " + ShellQuoted(path) + " 2>/dev/null");
  ASSERT_EQ(run.exitCode, 0);
  const std::string table = run.out.substr(run.out.find("CREATE TABLE [pin]"));
  // The columns above give no text length, so the 255 comes from the writer.
  EXPECT_EQ(table,
            "CREATE TABLE [pin]\n (\n\t[X]\t\t\tDouble, \n\t[Pin]\t\t\tLong Integer, "
            "\n\t[Layer]\t\t\tInteger, \n\t[Net]\t\t\tText (255)\n);\n\n\n");
}

TEST(MdbExport, ReadsEveryRowOfATableListedThroughBitmapPages) {
  if (!std::filesystem::exists(kMdbExport)) GTEST_SKIP() << "mdb-export is not installed";
  TempDir dir;
  std::vector<PinRow> pins;
  for (int i = 0; i < 40000; ++i)
    pins.push_back({double(i), 0, 1, "1", "U" + std::to_string(i), 1, "NET_OF_PIN", "(T)"});
  const std::string path = WriteBoard(dir, {PinTable(pins)});
  const std::string out = Export(path, "pin");
  // One newline for each of the 40000 rows and one for the header.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 40001);
  EXPECT_NE(out.find("\n0,0,1,\"1\",\"U0\","), std::string::npos);
  EXPECT_NE(out.find("\n39999,0,1,\"1\",\"U39999\","), std::string::npos);
}

}  // namespace
}  // namespace orvane::test
