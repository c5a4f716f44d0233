// ovdtool render running the window's commands by name (--do) on the small board at
// 600 x 400 pixels: each gives the picture its key gives, a name it does not know is
// refused with the names it knows, and the table can be listed.

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "commands/CommandTable.h"
#include "support/BoardFiles.h"
#include "support/ToolProcess.h"

namespace orvane::test {
namespace {

class RenderCommandsTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string board = WriteBoard(dir, SmallBoard());

  ToolOutcome RenderTo(const std::string& out, const std::string& arguments) {
    return RunShellCommand(ShellQuoted(OVDTOOL_PATH) + " render " + ShellQuoted(board) + " " +
                           ShellQuoted(out) + " --size 600,400 " + arguments + " 2>" +
                           ShellQuoted(dir.File("stderr.txt")));
  }
  std::string Errors() const {
    std::ifstream err(dir.File("stderr.txt"));
    return {std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()};
  }
  static QImage Picture(const std::string& path) { return QImage(QString::fromStdString(path)); }
};

TEST_F(RenderCommandsTest, ANameGivesThePictureAndTheTextOfItsKey) {
  struct Case {
    const char* keys;
    const char* names;
  };
  const Case cases[] = {
      {"--key Space --key Right", "--do turn --do pan-right"},
      {"--key = --key Up --key Left", "--do zoom-in --do pan-up --do pan-left"},
      {"--key - --key Down --key Z", "--do zoom-out --do pan-down --do zoom-perfect"},
      {"--key N --answer GND --key PageDown --key PageDown --key PageUp",
       "--do find-net --answer GND --do next-found --do next-found --do previous-found"},
      {"--key P --answer U1.1 --key Esc", "--do find-pin --answer U1.1 --do escape"},
      {"--key F3 --key M", "--do navigator --do measure"},
  };
  const std::string byKey = dir.File("key.png"), byName = dir.File("name.png");
  for (const Case& c : cases) {
    const ToolOutcome keys = RenderTo(byKey, c.keys);
    const ToolOutcome names = RenderTo(byName, c.names);
    ASSERT_EQ(keys.exitCode, 0) << c.keys << "\n" << keys.out;
    ASSERT_EQ(names.exitCode, 0) << c.names << "\n" << Errors();
    EXPECT_EQ(names.out, keys.out) << c.names;
    EXPECT_EQ(Picture(byName), Picture(byKey)) << c.names;
  }
}

// The wheel zooms by 2 about the pointer: at pixel (500, 100) the top edge goes from 65 up
// to 30, as a double click there zooms; a notch out puts it back.
TEST_F(RenderCommandsTest, TheWheelZoomsAboutThePointer) {
  const std::string png = dir.File("wheel.png");
  ASSERT_EQ(RenderTo(png, "--move 500,100 --do wheel-in").exitCode, 0) << Errors();
  const QImage image = Picture(png);
  EXPECT_EQ(image.pixel(450, 30), qRgb(255, 0, 0));
  EXPECT_NE(image.pixel(450, 65), qRgb(255, 0, 0));
  ASSERT_EQ(RenderTo(png, "--move 500,100 --do wheel-in --do wheel-out").exitCode, 0);
  const QImage back = Picture(png);
  EXPECT_EQ(back.pixel(450, 65), qRgb(255, 0, 0));
  EXPECT_NE(back.pixel(450, 30), qRgb(255, 0, 0));
}

TEST_F(RenderCommandsTest, AnUnknownNameIsRefusedWithTheNamesThereAre) {
  const ToolOutcome run = RenderTo(dir.File("out.png"), "--do zoom-inn");
  EXPECT_EQ(run.exitCode, 2);
  const std::string errors = Errors();
  EXPECT_NE(errors.find("no command zoom-inn; the commands are: file-open save-picture"),
            std::string::npos)
      << errors;
  for (const CommandRecord& record : CommandTable())
    EXPECT_NE(errors.find(" " + std::string(record.name)), std::string::npos) << record.name;
  // A command of the window's own, which render has no way to run, is refused too.
  EXPECT_EQ(RenderTo(dir.File("out.png"), "--do print").exitCode, 2);
  EXPECT_NE(Errors().find("the command print needs the window"), std::string::npos);
  EXPECT_EQ(RenderTo(dir.File("out.png"), "--do").exitCode, 2);
}

// Save Picture writes the view as it stands to the file the next answer names.
TEST_F(RenderCommandsTest, SavePictureWritesTheViewToTheAnsweredFile) {
  const std::string out = dir.File("out.png"), saved = dir.File("saved.png");
  const ToolOutcome run =
      RenderTo(out, "--do zoom-in --answer " + ShellQuoted(saved) + " --do save-picture --do turn");
  ASSERT_EQ(run.exitCode, 0) << Errors();
  EXPECT_NE(run.out.find("prompt: Save Picture: File name\n"), std::string::npos) << run.out;
  const std::string zoomed = dir.File("zoomed.png");
  ASSERT_EQ(RenderTo(zoomed, "--do zoom-in").exitCode, 0);
  EXPECT_EQ(Picture(saved), Picture(zoomed));
  EXPECT_NE(Picture(out), Picture(zoomed));  // the turn came after
  // Without an answer it is cancelled, as the dialog's Cancel is.
  ASSERT_EQ(RenderTo(out, "--do save-picture").exitCode, 0);
}

// A measure says itself in the unit the unit commands choose, at once and afterwards.
TEST_F(RenderCommandsTest, TheUnitCommandsChooseTheMeasuresUnit) {
  const ToolOutcome run =
      RenderTo(dir.File("out.png"), "--measure 86,272,189,229 --do unit-inch --do unit-file");
  ASSERT_EQ(run.exitCode, 0) << Errors();
  std::istringstream lines(run.out);
  std::string measured, inInches, inFileUnits;
  std::getline(lines, measured);
  std::getline(lines, inInches);
  std::getline(lines, inFileUnits);
  EXPECT_NE(measured.find("distance 21.540659 file units"), std::string::npos) << measured;
  EXPECT_NE(inInches.find("distance 21.540659 in"), std::string::npos) << inInches;
  EXPECT_EQ(inFileUnits, measured);
}

TEST_F(RenderCommandsTest, TheListNamesEveryCommandWithItsKeyMenuEntryAndHelp) {
  const ToolOutcome run = RunShellCommand(ShellQuoted(OVDTOOL_PATH) + " render --list-commands");
  ASSERT_EQ(run.exitCode, 0);
  std::istringstream lines(run.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "name\tkey\tmenu\thelp");
  size_t count = 0;
  while (std::getline(lines, line)) {
    ++count;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 3) << line;
  }
  EXPECT_EQ(count, CommandTable().size());
  for (const char* expected :
       {"zoom-in\t=\tZoomIn\tZoom in -----------------[=] (Double clike left mouse)\n",
        "file-open\tCtrl+O\tFile > Open\tOpen board-----[Ctrl+O] or drop a file\n",
        "measure\tM\tView > Measure\tMeasure two points---[M], Esc ends it\n",
        "unit-mm\t\tView > Units > Millimetre\t\n", "wheel-in\t\t\t\n"})
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
}

}  // namespace
}  // namespace orvane::test
