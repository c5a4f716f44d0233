// LoadBoard on real board files, written by our Jet writer and read through the board
// reader process, as the viewer reads them.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "commands/LoadBoard.h"
#include "model/ValueText.h"
#include "reader/BoardFileReader.h"
#include "support/BoardFiles.h"
#include "support/FakeShell.h"
#include "support/RecordingSurface.h"

namespace orvane {
namespace {

using test::SmallBoard;
using test::TempDir;
using test::WriteBoard;

struct FileRig {
  test::RecordingSurface canvas{9000, 6000};
  test::RecordingSurface navigator{1815, 1455};
  test::FakeShell shell;
  Viewer v{canvas, navigator, shell, [](const std::string& path) {
             ReaderOptions options;
             options.readerPath = DefaultReaderPath();
             return ReadBoardFile(path, options);
           }};
};

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LoadBoardFile, ReadsARealFileAndLeavesItUntouched) {
  TempDir dir;
  Tables tables = SmallBoard();
  // Pin and Layer stored as text, and an unconnected pin with a NULL net.
  tables[1].columns[2].type = tables[1].columns[5].type = ColumnType::Text;
  for (auto& row : tables[1].rows) row[2] = TextOf(row[2]), row[5] = TextOf(row[5]);
  tables[1].rows[0][2] = std::string("2.5");
  tables[1].rows[1][6] = Null{};
  const std::string path = WriteBoard(dir, tables);
  const std::string before = Bytes(path);
  struct stat statBefore {};
  ASSERT_EQ(stat(path.c_str(), &statBefore), 0);

  FileRig rig;
  const LoadResult result = LoadBoard(rig.v, path);
  ASSERT_TRUE(result.loaded) << result.error;
  const Board& b = rig.v.board;
  EXPECT_EQ(rig.v.BoardScale, 81);
  EXPECT_EQ(b.Outline.size(), 5u);
  EXPECT_EQ(b.Outline[2].X, 8550);
  ASSERT_EQ(b.TopPins.size(), 4u);
  EXPECT_EQ(b.TopPins[0].Pin, 2);
  EXPECT_EQ(b.TopPins[1].Net, "");
  EXPECT_EQ(b.BottomPins.size(), 3u);
  EXPECT_EQ(b.TopParts.size(), 2u);
  EXPECT_EQ(b.BottomNails.size(), 2u);
  EXPECT_TRUE(rig.shell.messages.empty());

  struct stat statAfter {};
  ASSERT_EQ(stat(path.c_str(), &statAfter), 0);
  EXPECT_EQ(Bytes(path), before);
  EXPECT_EQ(statAfter.st_mtim.tv_sec, statBefore.st_mtim.tv_sec);
  EXPECT_EQ(statAfter.st_mtim.tv_nsec, statBefore.st_mtim.tv_nsec);
}

TEST(LoadBoardFile, BadFilesFailWithOneMessageAndKeepTheBoard) {
  TempDir dir;
  const std::string good = WriteBoard(dir, SmallBoard());
  const std::string whole = Bytes(good);
  const std::pair<const char*, std::string> bad[] = {
      {"empty.ovd", ""},
      {"one-byte.ovd", std::string(1, '\0')},
      {"zeros.ovd", std::string(65536, '\0')},
      {"text.ovd", "x,y,r\n0,0,0\n"},
      {"truncated.ovd", whole.substr(0, whole.size() / 2)},
  };
  FileRig rig;
  ASSERT_TRUE(LoadBoard(rig.v, good).loaded);
  const double centreX = rig.v.CentreX;
  for (const auto& [name, content] : bad) {
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << content;
    rig.shell.messages.clear();
    const LoadResult result = LoadBoard(rig.v, path);
    EXPECT_FALSE(result.loaded) << name;
    ASSERT_EQ(rig.shell.messages.size(), 1u) << name;
    EXPECT_EQ(rig.shell.messages[0].text, result.error);
    EXPECT_EQ(rig.shell.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(result.error.rfind("Can't load the board file " + path + ": ", 0), 0u)
        << result.error;
    EXPECT_EQ(rig.v.board.TopPins.size(), 4u) << name;
    EXPECT_EQ(rig.v.CentreX, centreX) << name;
    EXPECT_EQ(rig.shell.windowCaption, good) << name;
  }
}

}  // namespace
}  // namespace orvane
