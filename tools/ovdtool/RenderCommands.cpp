#include "RenderCommands.h"

#include "commands/Commands.h"
#include "commands/MeasureMode.h"

namespace orvane::ovdtool {
namespace {

struct UnitCommand {
  const char* name;
  LengthUnit unit;
};

constexpr UnitCommand kUnits[] = {{"unit-file", LengthUnit::File},
                                  {"unit-inch", LengthUnit::Inch},
                                  {"unit-mil", LengthUnit::Mil},
                                  {"unit-mm", LengthUnit::Mm}};

void SavePicture(ScriptShell& shell, const ScreenView& view) {
  const std::string path = shell.InputBox("File name", "Save Picture");
  if (path.empty()) return;
  const PictureFormat format = FormatOfFileName(path).value_or(PictureFormat::Png);
  const SaveOutcome saved = SaveView(view, path, format, Colours::AsOnScreen);
  if (!saved)
    shell.ShowMessage("Can't save the picture in " + path + ": " + saved.reason,
                      MessageIcon::Critical);
}

// The entry's caption as read: without its access-key mark and the key shown beside it.
std::string ReadCaption(std::string_view caption) {
  std::string text;
  for (const char c : caption.substr(0, caption.find('\t')))
    if (c != '&') text += c;
  return text;
}

std::string MenuPath(const CommandRecord& record) {
  const std::string caption = ReadCaption(record.caption);
  switch (record.menu) {
    case MenuPlace::None: return "";
    case MenuPlace::Bar: return caption;
    case MenuPlace::File: return "File > " + caption;
    case MenuPlace::Board: return "Board > " + caption;
    case MenuPlace::View: return "View > " + caption;
    case MenuPlace::ViewUnits: return "View > Units > " + caption;
    case MenuPlace::Help: return "Help > " + caption;
  }
  return caption;
}

}  // namespace

bool ToolRuns(const CommandRecord& record) {
  if (record.run != nullptr || record.name == "save-picture") return true;
  for (const UnitCommand& unit : kUnits)
    if (record.name == unit.name) return true;
  return false;
}

HostActions ToolActions(Viewer& v, ScriptShell& shell, std::function<ScreenView()> view) {
  HostActions actions;
  actions.Supply("save-picture", [&shell, view] { SavePicture(shell, view()); });
  for (const UnitCommand& unit : kUnits)
    actions.Supply(unit.name, [&v, unit = unit.unit] { ChooseUnit(v, unit); });
  return actions;
}

std::string CommandListing() {
  std::string text = "name\tkey\tmenu\thelp\n";
  for (const CommandRecord& record : CommandTable()) {
    const std::string key = record.key != 0 ? KeyName(record.key) : std::string(record.shortcut);
    text += std::string(record.name) + "\t" + key + "\t" + MenuPath(record) + "\t" +
            std::string(record.help) + "\n";
  }
  return text;
}

}  // namespace orvane::ovdtool
