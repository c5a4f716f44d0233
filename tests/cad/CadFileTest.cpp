// Opening by content: which files are CAD files, the tables they give, and CAD files read
// through the board reader process as board files are.

#include <gtest/gtest.h>

#include <fstream>

#include "cad/CadFile.h"
#include "cad/CadTables.h"
#include "reader/BoardFileReader.h"
#include "reader/BoardSchema.h"
#include "support/BoardFiles.h"
#include "support/CadFiles.h"

namespace orvane {
namespace {

std::string Write(const test::TempDir& dir, const std::string& name, const std::string& text) {
  const std::string path = dir.File(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(CadFormat, IsKnownByTheFilesContent) {
  test::TempDir dir;
  const std::string board = test::WriteBoard(dir, test::SmallBoard());
  std::ifstream in(board, std::ios::binary);
  const std::string jet((std::istreambuf_iterator<char>(in)), {});
  struct Case {
    std::string head;
    std::optional<CadFormat> format;
  };
  for (const Case& c : {
           Case{test::SmallGenCad(), CadFormat::GenCad},
           Case{"\xEF\xBB\xBF\r\n  $header\r\n  gencad 1.3\r\n", CadFormat::GenCad},
           Case{test::SmallIpc356(), CadFormat::Ipc356},
           Case{"P  JOB   X\n", CadFormat::Ipc356},
           Case{"C comment\n317GND  U1 -1\n", CadFormat::Ipc356},
           Case{"$HEADER\nUNITS MM\n$ENDHEADER\nGENCAD\n", std::nullopt},
           Case{"PCB design\n", std::nullopt},
           Case{"$HEADER \"open\n", std::nullopt},
           Case{jet, std::nullopt},
           Case{"", std::nullopt},
       })
    EXPECT_EQ(CadFormatOf(c.head), c.format) << c.head.substr(0, 20);
  EXPECT_EQ(CadFormatOfFile(Write(dir, "board.txt", test::SmallGenCad())), CadFormat::GenCad);
  EXPECT_EQ(CadFormatOfFile(dir.File("missing")), std::nullopt);
  EXPECT_EQ(ReadCadBytes("PCB\n", "x.txt").error().message,
            "x.txt:1:1: not a GenCAD or IPC-D-356 file");
}

TEST(CadTables, HaveTheColumnsOfABoardFile) {
  const Tables tables = CadTables(*ReadCadBytes(test::SmallGenCad(), "b.cad"));
  ASSERT_EQ(tables.size(), 3u);
  const Table schema[] = {EmptyLayoutTable(), EmptyPinTable(), EmptyNailTable()};
  for (size_t t = 0; t < 3; ++t) {
    EXPECT_EQ(tables[t].name, schema[t].name);
    ASSERT_EQ(tables[t].columns.size(), schema[t].columns.size());
    for (size_t c = 0; c < schema[t].columns.size(); ++c) {
      EXPECT_EQ(tables[t].columns[c].name, schema[t].columns[c].name);
      EXPECT_EQ(tables[t].columns[c].type, schema[t].columns[c].type);
    }
  }
  const auto& pin = tables[1].rows[2];  // R1.1 on the bottom
  EXPECT_EQ(pin[2], Value(1.0));
  EXPECT_EQ(pin[4], Value(std::string("R1")));
  EXPECT_EQ(pin[5], Value(2.0));
  EXPECT_EQ(pin[7], Value(std::string("(B)")));
  EXPECT_EQ(tables[1].rows[0][5], Value(0.0));  // U1.1, through-hole
  EXPECT_EQ(tables[2].rows[1][6], Value(std::string("(B)")));
}

TEST(CadTables, APinNamedOtherThanByANumberIsNumberedByItsPlaceInItsPart) {
  CadBoard b;
  for (const char* name : {"A1", "7", "B2", "99999"}) b.pins.push_back({0, 0, name, "U1", ""});
  b.pins.push_back({1, 1, "C3", "U2", ""});
  const Tables tables = CadTables(b);
  const double numbers[] = {1, 7, 3, 4, 1};
  for (size_t i = 0; i < std::size(numbers); ++i)
    EXPECT_EQ(tables[1].rows[i][2], Value(numbers[i])) << i;
  // No outline in the file: the box around the pins, a margin of at least one unit.
  ASSERT_EQ(tables[0].rows.size(), 5u);
  EXPECT_EQ(tables[0].rows[0][0], Value(-1.0));
  EXPECT_EQ(tables[0].rows[2][1], Value(2.0));
  // An outline without height: the box around it and the pins.
  b.outline = {{-30, 0}, {50, 0}};
  const Tables flat = CadTables(b);
  ASSERT_EQ(flat[0].rows.size(), 5u);
  EXPECT_EQ(flat[0].rows[0][0], Value(-34.0));
  EXPECT_EQ(flat[0].rows[2][1], Value(5.0));
}

TEST(CadThroughTheReader, GivesTheTablesTheCadReaderGives) {
  test::TempDir dir;
  for (const std::string& text : {test::SmallGenCad(), test::SmallIpc356()}) {
    const std::string path = Write(dir, "board.cad", text);
    Result<Tables> read = ReadBoardFile(path, {});
    ASSERT_TRUE(read) << read.error().message;
    const Tables expected = CadTables(*ReadCadBytes(text, path));
    ASSERT_EQ(read->size(), expected.size());
    for (size_t t = 0; t < expected.size(); ++t) EXPECT_EQ((*read)[t].rows, expected[t].rows);
  }
}

TEST(CadThroughTheReader, AFaultIsTheLoadsMessage) {
  test::TempDir dir;
  std::string text = test::SmallGenCad();
  text.replace(text.find("PLACE 1 1"), 9, "PLACE 1 %");
  const std::string path = Write(dir, "bad.cad", text);
  Result<Tables> read = ReadBoardFile(path, {});
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().message.find(path + ":43:9: y must be a number, not \"%\""),
            std::string::npos)
      << read.error().message;
}

}  // namespace
}  // namespace orvane
