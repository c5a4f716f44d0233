#include "commands/CommandTable.h"

#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "commands/Commands.h"
#include "commands/Gestures.h"
#include "commands/MeasureMode.h"
#include "view/ViewFixture.h"
#include "view/Zoom.h"

namespace orvane::test {
namespace {

// A viewer with the fixture's board, for running one command on a fresh copy.
struct Rig : ViewFixture {
  using RecordingViewer::shell;
  using RecordingViewer::v;
  void TestBody() override {}

  // What a command can change that a test can see: the board's places, the view, the
  // status text, the prompts, the navigator, the measure, the marks and the redraws.
  std::string State() const {
    std::ostringstream out;
    for (double c : Coordinates()) out << c << ' ';
    out << "| scale " << v.view.BoardScale << " top " << v.view.ShowTop << " status "
        << shell.status << " navigator " << shell.navigatorVisible << " measuring "
        << v.marks.Measuring.active << " prompts " << shell.inputPrompts.size() << " finds "
        << shell.findRequests.size() << " redraws " << Redraws() << " marks "
        << v.marks.TopPinHighlights << v.marks.TopNailHighlights;
    return out.str();
  }
};

bool IsScriptName(std::string_view name) {
  if (name.empty() || name.front() == '-' || name.back() == '-') return false;
  for (const char c : name)
    if (!std::islower(static_cast<unsigned char>(c)) && c != '-') return false;
  return true;
}

TEST(CommandTableTest, EveryRecordIsWholeAndNoTwoShareANameKeyEntryOrShortcut) {
  std::set<std::string_view> names, entries, shortcuts;
  std::set<int> keys;
  for (const CommandRecord& record : CommandTable()) {
    SCOPED_TRACE(std::string(record.name));
    EXPECT_TRUE(IsScriptName(record.name));
    EXPECT_TRUE(names.insert(record.name).second);
    ASSERT_NE(record.enabled, nullptr);
    if (record.key != 0) {
      EXPECT_TRUE(keys.insert(record.key).second);
    }
    if (!record.shortcut.empty()) {
      EXPECT_TRUE(shortcuts.insert(record.shortcut).second);
    }
    // A menu entry has its object name and caption; a command off the menus has neither.
    const bool onMenu = record.menu != MenuPlace::None;
    EXPECT_EQ(!record.entry.empty(), onMenu);
    EXPECT_EQ(!record.caption.empty(), onMenu);
    if (onMenu) {
      EXPECT_TRUE(entries.insert(record.entry).second);
    }
    // Whatever has no menu entry is a key's, or the wheel's.
    if (!onMenu) {
      EXPECT_TRUE(record.key != 0 || record.name.starts_with("wheel-"));
    }
    EXPECT_EQ(CommandNamed(record.name), &record);
    if (record.key != 0) {
      EXPECT_EQ(CommandOfKey(record.key), &record);
    }
  }
  EXPECT_EQ(CommandNamed("no-such-command"), nullptr);
  EXPECT_EQ(CommandOfKey(0), nullptr);
}

// The keys the window has always had, each with its command.
TEST(CommandTableTest, TheWindowsKeysRunTheirCommands) {
  const std::pair<int, const char*> keys[] = {
      {vk::kLeft, "pan-left"}, {vk::kUp, "pan-up"},           {vk::kRight, "pan-right"},
      {vk::kDown, "pan-down"}, {vk::kEquals, "zoom-in"},      {vk::kMinus, "zoom-out"},
      {vk::kSpace, "turn"},    {vk::kP, "find-pin"},          {vk::kC, "find-component"},
      {vk::kN, "find-net"},    {vk::kA, "find-nail"},         {vk::kZ, "zoom-perfect"},
      {vk::kF3, "navigator"},  {vk::kPageDown, "next-found"}, {vk::kPageUp, "previous-found"},
      {vk::kEscape, "escape"}, {vk::kM, "measure"},           {vk::kL, "lists"},
  };
  for (const auto& [key, name] : keys) {
    ASSERT_NE(CommandOfKey(key), nullptr) << name;
    EXPECT_EQ(CommandOfKey(key)->name, name);
  }
}

TEST(CommandTableTest, KeyNamesReadInAnyCaseAndBackAgain) {
  for (const CommandRecord& record : CommandTable()) {
    if (record.key == 0) continue;
    const std::string name = KeyName(record.key);
    ASSERT_FALSE(name.empty()) << record.name;
    EXPECT_EQ(KeyOfName(name), record.key) << name;
  }
  EXPECT_EQ(KeyOfName("pagedown"), vk::kPageDown);
  EXPECT_EQ(KeyOfName("ESC"), vk::kEscape);
  EXPECT_EQ(KeyOfName("l"), vk::kL);
  EXPECT_EQ(KeyName(vk::kEquals), "=");
  for (const char* bad : {"", "F13", "Enter", "LL", "1"}) EXPECT_EQ(KeyOfName(bad), std::nullopt);
}

// A command run by its key and by its name does the same to the same board.
TEST(CommandTableTest, AKeyAndItsNameDoTheSame) {
  for (const CommandRecord& record : CommandTable()) {
    if (record.key == 0 || record.run == nullptr) continue;
    SCOPED_TRACE(std::string(record.name));
    Rig byKey, byName;
    for (Rig* rig : {&byKey, &byName}) {
      rig->shell.inputAnswers = {"GND"};
      rig->v.marks.TopPinHighlights = " 0";  // a find's marks, for Esc and the steps
    }
    EXPECT_TRUE(HandleKeyDown(byKey.v, record.key));
    EXPECT_TRUE(RunCommand(byName.v, record));
    EXPECT_EQ(byKey.State(), byName.State());
  }
}

TEST(CommandTableTest, NothingNeedingABoardRunsBeforeOne) {
  Rig rig;
  rig.v.controls.commandsEnabled = false;
  const std::string before = rig.State();
  HostActions host;
  int hostRuns = 0;
  for (const CommandRecord& record : CommandTable()) host.Supply(record.name, [&] { ++hostRuns; });
  int ran = 0;
  for (const CommandRecord& record : CommandTable()) {
    const bool run = RunCommand(rig.v, record, host);
    EXPECT_EQ(run, record.enabled == AlwaysEnabled) << record.name;
    ran += run;
  }
  EXPECT_EQ(rig.State(), before);
  EXPECT_EQ(hostRuns, ran);
  EXPECT_GT(ran, 0);  // File > Open, Exit, Help and About work without a board
}

// What the core cannot do itself (the windows, dialogs and files), the host supplies by
// name; a key runs it too. Without the host's action nothing runs.
TEST(CommandTableTest, CommandsWithoutAnActionRunTheHosts) {
  Rig rig;
  const CommandRecord& lists = *CommandNamed("lists");
  ASSERT_EQ(lists.run, nullptr);
  EXPECT_FALSE(RunCommand(rig.v, lists));
  EXPECT_FALSE(HandleKeyDown(rig.v, vk::kL));
  HostActions host;
  int opened = 0;
  host.Supply("lists", [&] { ++opened; });
  EXPECT_TRUE(host.Supplies("lists"));
  EXPECT_FALSE(host.Supplies("print"));
  EXPECT_TRUE(RunCommand(rig.v, lists, host));
  EXPECT_TRUE(HandleKeyDown(rig.v, vk::kL, host));
  EXPECT_EQ(opened, 2);
}

// The wheel zooms by 2 a notch about where the pointer last moved to.
TEST(CommandTableTest, TheWheelZoomsAboutThePointer) {
  Rig byName, byWheel;
  for (Rig* rig : {&byName, &byWheel}) MouseMove(rig->v, 0, 3000, 1500);
  EXPECT_TRUE(RunCommand(byName.v, *CommandNamed("wheel-in")));
  WheelZoom(byWheel.v, 1, 3000, 1500);
  EXPECT_EQ(byName.State(), byWheel.State());
  EXPECT_EQ(byName.v.view.BoardScale, 2000);
  EXPECT_TRUE(RunCommand(byName.v, *CommandNamed("wheel-out")));
  WheelZoom(byWheel.v, -1, 3000, 1500);
  EXPECT_EQ(byName.State(), byWheel.State());
  EXPECT_EQ(byName.v.view.BoardScale, 1000);
}

// Esc ends a measure and keeps the marks; the next Esc clears them.
TEST(CommandTableTest, EscapeEndsAMeasureBeforeItClearsTheMarks) {
  Rig rig;
  rig.v.marks.TopPinHighlights = " 0";
  StartMeasure(rig.v);
  EXPECT_TRUE(RunCommand(rig.v, *CommandNamed("escape")));
  EXPECT_FALSE(rig.v.marks.Measuring.active);
  EXPECT_EQ(rig.v.marks.TopPinHighlights, " 0");
  EXPECT_TRUE(RunCommand(rig.v, *CommandNamed("escape")));
  EXPECT_EQ(rig.v.marks.TopPinHighlights, "");
}

}  // namespace
}  // namespace orvane::test
