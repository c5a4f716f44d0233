#include "commands/CommandTable.h"

#include <algorithm>
#include <cctype>

#include "commands/Commands.h"
#include "commands/MeasureMode.h"
#include "find/FindCommands.h"
#include "find/FindCommon.h"
#include "find/FoundSteps.h"
#include "render/Renderer.h"
#include "view/Pan.h"
#include "view/SideViewChange.h"
#include "view/Turn.h"
#include "view/Zoom.h"

namespace orvane {

bool AlwaysEnabled(const Viewer&) {
  return true;
}

bool BoardLoaded(const Viewer& v) {
  return v.controls.commandsEnabled;
}

namespace {

// The arrow keys pan by a tenth of the canvas; the board moves against the arrow's view.
void PanTenth(Viewer& v, int dx, int dy) {
  const double w = v.Picture1.Width() / 10.0, h = v.Picture1.Height() / 10.0;
  PanBy(v, static_cast<float>(dx * w), static_cast<float>(dy * h));
}
void PanLeft(Viewer& v) {
  PanTenth(v, 1, 0);
}
void PanUp(Viewer& v) {
  PanTenth(v, 0, 1);
}
void PanRight(Viewer& v) {
  PanTenth(v, -1, 0);
}
void PanDown(Viewer& v) {
  PanTenth(v, 0, -1);
}

void Turn(Viewer& v) {
  TurnBoard(v);
  RefreshFindStatus(v);  // what a find marked on the side not shown has changed sides
  RedrawBoard(v);
}

void ToggleNavigator(Viewer& v) {
  ShowNavigator(v, !v.controls.navigatorVisible);
}

void SeeThrough(Viewer& v) {
  ToggleSideView(v, SideView::SeeThrough);
}
void BothSides(Viewer& v) {
  ToggleSideView(v, SideView::BothSides);
}

void NextFound(Viewer& v) {
  StepThroughFound(v, true);
}
void PreviousFound(Viewer& v) {
  StepThroughFound(v, false);
}

// Esc ends a measure first; without one it clears every mark.
void Escape(Viewer& v) {
  if (EndMeasure(v)) return;
  ClearAllHighlights(v);
  RedrawBoard(v);
}

// The wheel zooms about the pointer, which is where the last move left it.
void WheelIn(Viewer& v) {
  WheelZoom(v, 1, v.gesture.LastMouseX, v.gesture.LastMouseY);
}
void WheelOut(Viewer& v) {
  WheelZoom(v, -1, v.gesture.LastMouseX, v.gesture.LastMouseY);
}

using M = MenuPlace;
constexpr auto kAlways = AlwaysEnabled;
constexpr auto kBoard = BoardLoaded;

// clang-format off
constexpr CommandRecord kTable[] = {
    // name, key, menu, entry, caption, shortcut, separator before, help line, enabled, run
    {"file-open", 0, M::File, "mnuFileOpen", "&Open", "Ctrl+O", "",
     "Open board-----[Ctrl+O] or drop a file", kAlways, nullptr},
    {"save-picture", 0, M::File, "mnuFileSavePicture", "Save &Picture...", "", "",
     "Save Picture / Print--------File menu", kBoard, nullptr},
    {"print", 0, M::File, "mnuFilePrint", "&Print...", "", "", "", kBoard, nullptr},
    {"compare-with", 0, M::File, "mnuFileCompare", "Compa&re with...", "", "mnuFileBar2", "",
     kBoard, nullptr},
    {"compare-off", 0, M::File, "mnuFileCompareOff", "Compare o&ff", "", "", "", kBoard, nullptr},
    {"exit", 0, M::File, "mnuFileExit", "E&xit", "", "mnuFileBar1", "", kAlways, nullptr},

    {"find-component", vk::kC, M::Bar, "mnuFindComponet", "&Componet(Part)", "", "",
     "Find Componet--------[C]", kBoard, FindComponent},
    {"find-nail", vk::kA, M::Bar, "mnuFindNail", "N&ail", "", "",
     "Find Nail------------------[A]", kBoard, FindNail},
    {"find-pin", vk::kP, M::Bar, "mnuFindPin", "&Pin", "", "",
     "Find Pin-------------------[P]", kBoard, FindPin},
    {"find-net", vk::kN, M::Bar, "mnuFindNet", "&Net", "", "",
     "Find Net------------------[N]", kBoard, FindNet},
    {"zoom-in", vk::kEquals, M::Bar, "mnuZoomin", "Zoom&In", "", "",
     "Zoom in -----------------[=] (Double clike left mouse)", kBoard, ZoomIn},
    {"zoom-out", vk::kMinus, M::Bar, "mnuZoomout", "Zoom&Out", "", "",
     "Zoom Out---------------[-] (Double clike left mouse)", kBoard, ZoomOut},
    {"zoom-perfect", vk::kZ, M::Bar, "mnuZoomPerfect", "&ZoomPerfect", "", "",
     "Zoom Perfect---------[Z]", kBoard, ZoomToFit},
    {"turn", vk::kSpace, M::Bar, "mnuTurn", "&Turn", "", "",
     "Turn ----------------------[ ](Space)", kBoard, Turn},

    {"lists", vk::kL, M::Board, "mnuBoardLists", "&Lists...", "", "",
     "Lists, report, work list-------[L]", kBoard, nullptr},

    {"measure", vk::kM, M::View, "mnuViewMeasure", "&Measure\tM", "", "",
     "Measure two points---[M], Esc ends it", kBoard, StartMeasure},
    {"see-through", vk::kF, M::View, "mnuViewSeeThrough", "Other side &faint\tF", "", "",
     "Other side faint------------[F]", kBoard, SeeThrough},
    {"both-sides", vk::kS, M::View, "mnuViewBothSides", "&Both sides\tS", "", "",
     "Both sides side by side-----[S]", kBoard, BothSides},
    {"unit-file", 0, M::ViewUnits, "mnuViewUnitFile", "&File units", "", "",
     "Units of the board----View > Units", kBoard, nullptr},
    {"unit-inch", 0, M::ViewUnits, "mnuViewUnitInch", "&Inch", "", "", "", kBoard, nullptr},
    {"unit-mil", 0, M::ViewUnits, "mnuViewUnitMil", "&Mil", "", "", "", kBoard, nullptr},
    {"unit-mm", 0, M::ViewUnits, "mnuViewUnitMm", "Milli&metre", "", "", "", kBoard, nullptr},

    {"help", 0, M::Help, "mnuHelpContents", "&Contents...", "F1", "",
     "Help  --------------------[F1]", kAlways, nullptr},
    {"about", 0, M::Help, "mnuHelpAbout", "&About Orvane...", "", "mnuHelpBar1", "", kAlways,
     nullptr},

    {"pan-left", vk::kLeft, M::None, "", "", "", "",
     "Move Wiew window ---------[\u2190,\u2191,\u2192,\u2193]", kBoard, PanLeft},
    {"pan-up", vk::kUp, M::None, "", "", "", "", "", kBoard, PanUp},
    {"pan-right", vk::kRight, M::None, "", "", "", "", "", kBoard, PanRight},
    {"pan-down", vk::kDown, M::None, "", "", "", "", "", kBoard, PanDown},
    {"navigator", vk::kF3, M::None, "", "", "", "",
     "Open/Close navigator----------[F3]", kBoard, ToggleNavigator},
    {"next-found", vk::kPageDown, M::None, "", "", "", "",
     "Next/Previous found----------[PgDn,PgUp]", kBoard, NextFound},
    {"previous-found", vk::kPageUp, M::None, "", "", "", "", "", kBoard, PreviousFound},
    {"escape", vk::kEscape, M::None, "", "", "", "", "", kBoard, Escape},
    {"wheel-in", 0, M::None, "", "", "", "", "", kBoard, WheelIn},
    {"wheel-out", 0, M::None, "", "", "", "", "", kBoard, WheelOut},
};
// clang-format on

struct NamedKey {
  std::string_view name;
  int code;
};

constexpr NamedKey kKeyNames[] = {
    {"Left", vk::kLeft}, {"Up", vk::kUp},         {"Right", vk::kRight},
    {"Down", vk::kDown}, {"PageUp", vk::kPageUp}, {"PageDown", vk::kPageDown},
    {"=", vk::kEquals},  {"-", vk::kMinus},       {"Space", vk::kSpace},
    {"F3", vk::kF3},     {"Esc", vk::kEscape},
};

bool SameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) ==
           std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::span<const CommandRecord> CommandTable() {
  return kTable;
}

const CommandRecord* CommandNamed(std::string_view name) {
  for (const CommandRecord& record : kTable)
    if (record.name == name) return &record;
  return nullptr;
}

const CommandRecord* CommandOfKey(int keyCode) {
  if (keyCode == 0) return nullptr;
  for (const CommandRecord& record : kTable)
    if (record.key == keyCode) return &record;
  return nullptr;
}

std::string KeyName(int keyCode) {
  for (const NamedKey& key : kKeyNames)
    if (key.code == keyCode) return std::string(key.name);
  if (keyCode >= 'A' && keyCode <= 'Z') return std::string(1, static_cast<char>(keyCode));
  return {};
}

std::optional<int> KeyOfName(std::string_view name) {
  for (const NamedKey& key : kKeyNames)
    if (SameText(name, key.name)) return key.code;
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
    return std::toupper(static_cast<unsigned char>(name[0]));
  return std::nullopt;
}

void HostActions::Supply(std::string_view name, std::function<void()> action) {
  actions_.insert_or_assign(std::string(name), std::move(action));
}

bool HostActions::Supplies(std::string_view name) const {
  return actions_.find(name) != actions_.end();
}

bool HostActions::Run(std::string_view name) const {
  const auto found = actions_.find(name);
  if (found == actions_.end()) return false;
  found->second();
  return true;
}

bool RunCommand(Viewer& v, const CommandRecord& record, const HostActions& host) {
  if (!record.enabled(v)) return false;
  if (record.run == nullptr) return host.Run(record.name);
  record.run(v);
  return true;
}

}  // namespace orvane
