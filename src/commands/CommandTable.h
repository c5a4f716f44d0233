#pragma once
// Every command of the main window as one record: its key, its script name, its menu
// entry, its line in the help window, when it is enabled and what it does. The key map,
// the menus, the help window and `ovdtool render --key/--do` are all read from this table.
//
// A new command is one record in CommandTable.cpp. One that needs the window (a dialog, a
// file, another window) has no action here: the window supplies it by name (HostActions).

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/Viewer.h"

namespace orvane {

// Where a command's entry stands: a drop-down menu, the menu bar itself, or none.
enum class MenuPlace { None, File, Bar, Board, View, ViewUnits, Help };

struct CommandRecord {
  std::string_view name;  // the script name: `ovdtool render --do NAME`
  int key = 0;            // the key map's virtual-key code (vk::), 0 for none
  MenuPlace menu = MenuPlace::None;
  std::string_view entry;            // the menu entry's object name
  std::string_view caption;          // its caption, access key and shown key included
  std::string_view shortcut;         // the entry's own shortcut ("Ctrl+O"), not the key map's
  std::string_view separatorBefore;  // the object name of a separator line before the entry
  std::string_view help;             // its line in the help window ("" for none)
  bool (*enabled)(const Viewer& v) = nullptr;
  void (*run)(Viewer& v) = nullptr;  // nullptr: the host supplies it
};

// The predicates of `enabled`: always, and while a board is loaded (the Turn entry's state).
bool AlwaysEnabled(const Viewer& v);
bool BoardLoaded(const Viewer& v);

// The whole table: the menus' entries in their order, then the commands without an entry.
std::span<const CommandRecord> CommandTable();

const CommandRecord* CommandNamed(std::string_view name);
const CommandRecord* CommandOfKey(int keyCode);

// The name of a key as scripts write it ("Left", "PageDown", "=", "Space", "F3", "Esc",
// a capital letter); "" for a code without one.
std::string KeyName(int keyCode);

// The code of a key name, in any case; nothing for a name no key has.
std::optional<int> KeyOfName(std::string_view name);

// The actions the host program supplies for the records without one of their own: the
// window fills in its dialogs and windows, ovdtool what it can do without them.
class HostActions {
 public:
  void Supply(std::string_view name, std::function<void()> action);
  bool Supplies(std::string_view name) const;
  // Runs the action supplied for name; false when there is none.
  bool Run(std::string_view name) const;

 private:
  std::map<std::string, std::function<void()>, std::less<>> actions_;
};

// Runs record as its key and its menu entry do: nothing while it is not enabled; its own
// action, else the host's. Returns whether an action ran.
bool RunCommand(Viewer& v, const CommandRecord& record, const HostActions& host = {});

}  // namespace orvane
