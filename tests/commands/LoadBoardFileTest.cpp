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
  EXPECT_EQ(rig.v.view.BoardScale, 81);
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
  const double centreX = rig.v.view.CentreX;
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
    EXPECT_EQ(rig.v.view.CentreX, centreX) << name;
    EXPECT_EQ(rig.shell.windowCaption, good) << name;
  }
}

// A board of top pins only whose Nail table has no tb: the empty bottom results come
// before the failure, but only the failure is shown; without the failure they are shown.
TEST(LoadBoardFile, AFailureIsShownWithoutTheEmptyResultsBeforeIt) {
  TempDir dir;
  Tables tables = SmallBoard();
  std::erase_if(tables[1].rows, [](const auto& r) { return r[7] == Value(std::string("(B)")); });
  for (auto& row : tables[1].rows) row[5] = 1.0;  // no pin of layer 0 or 2 either
  const std::string topOnly = WriteBoard(dir, tables, "top.ovd");
  tables[2].columns.pop_back();
  for (auto& row : tables[2].rows) row.pop_back();
  const std::string noTb = WriteBoard(dir, tables, "notb.ovd");
  FileRig rig;
  const LoadResult failed = LoadBoard(rig.v, noTb);
  EXPECT_FALSE(failed.loaded);
  ASSERT_EQ(rig.shell.messages.size(), 1u);
  EXPECT_EQ(rig.shell.messages[0].text,
            "Can't load the board file " + noTb + ": table Nail has no column tb");
  rig.shell.messages.clear();
  ASSERT_TRUE(LoadBoard(rig.v, topOnly).loaded);
  std::vector<std::string> shown;
  for (const auto& m : rig.shell.messages) shown.push_back(m.text);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"No fond the  Bottom Pin  ", "No fond the Bottom Part!"}));
}

}  // namespace
}  // namespace orvane
