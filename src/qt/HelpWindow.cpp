#include "qt/HelpWindow.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <span>
#include <string_view>

#include "commands/CommandTable.h"
#include "qt/EtchedRule.h"
#include "qt/FittingFont.h"
#include "qt/FixedDialog.h"
#include "qt/Twips.h"

namespace orvane {
namespace {

// A line of the list: the help line of a command of the table, or a text of its own for
// what is done with the mouse and has no command.
struct CommandLine {
  const char* name;
  int top;  // twips
  std::string_view command;
  std::string_view text = {};
};

// The key list as the users know it, words and dashes as they have always read; the keys
// that step through what a find marked came last.
constexpr std::array<CommandLine, 14> kCommands = {{
    {"Label1", 240, "find-component"},
    {"Label2", 600, "find-nail"},
    {"Label3", 960, "find-pin"},
    {"Label4", 1320, "find-net"},
    {"Label5", 1920, "zoom-in"},
    {"Label6", 2280, "zoom-out"},
    {"Label7", 2640, "zoom-perfect"},
    {"Label10", 3000, "", "Zoom Customer------Right mouse drag box"},
    {"Label11", 3360, "", "Drig View----------------Left mouse drag"},
    {"Label8", 3720, "turn"},
    {"Label12", 4320, "pan-left"},
    {"Label9", 5040, "help"},
    {"Label13", 5400, "navigator"},
    {"Label14", 5760, "next-found"},
}};

// Below the list and a rule of its own: what the viewer has gained since, in the list's
// manner, its lines a little closer together.
constexpr std::array<CommandLine, 12> kAddedCommands = {{
    {"Label15", 6240, "lists"},
    {"Label16", 6540, "", "Readout at rest--------Hover the mouse"},
    {"Label17", 6840, "", "Copy readout----Select it, right click"},
    {"Label18", 7140, "", "Suggestions------[\u2193,\u2191] then Enter/Tab"},
    {"Label19", 7440, "save-picture"},
    {"Label20", 7740, "file-open"},
    {"Label21", 8040, "measure"},
    {"Label22", 8340, "unit-file"},
    {"Label23", 8640, "", "Move the view----Click/drag navigator"},
    {"Label24", 8940, "", "Boards opened before---File > Recent"},
    {"Label25", 9240, "see-through"},
    {"Label26", 9540, "both-sides"},
}};

QString Caption(const CommandLine& line) {
  const std::string_view text = line.command.empty() ? line.text : CommandNamed(line.command)->help;
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr std::array<std::span<const CommandLine>, 2> kLineGroups = {kCommands, kAddedCommands};

// The button and the bottom edge stand below the last line, as below the first list's.
constexpr int kCloseTop = kAddedCommands.back().top + 480;
constexpr int kWidth = 4935, kHeight = kCloseTop + 630, kLabelLeft = 840;

// The dark and light lines of the rules between the groups, in twips.
constexpr std::array<std::pair<int, int>, 4> kRules = {
    {{1680, 1715}, {4080, 4110}, {4800, 4830}, {6120, 6150}}};

void AddLabels(QDialog& dialog, const TwipScale& twips) {
  const int left = twips.PixelsX(kLabelLeft);
  QStringList captions;
  for (const std::span<const CommandLine> lines : kLineGroups)
    for (const CommandLine& line : lines) captions << Caption(line);
  // One font for all lines, small enough for the longest to fit beside the margin.
  const QFont font = FittingFont(dialog.font(), captions, dialog.width() - left);
  for (const std::span<const CommandLine> lines : kLineGroups)
    for (const CommandLine& line : lines) {
      auto* label = new QLabel(Caption(line), &dialog);
      label->setObjectName(line.name);
      label->setFont(font);
      label->move(left, twips.PixelsY(line.top));
      label->adjustSize();
    }
}

void AddRules(QDialog& dialog) {
  const EtchedRule::Style style{dialog.palette().color(QPalette::Dark),
                                dialog.palette().color(QPalette::Light)};
  int number = 1;
  for (const auto& [dark, light] : kRules) {
    auto* rule = new EtchedRule(&dialog, dark, light, style);
    rule->setObjectName(QStringLiteral("Separator%1").arg(number++));
  }
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner) {
  setObjectName("frmHelp");
  setWindowTitle("Help");
  MakeFixedDialog(*this, kWidth, kHeight);
  const TwipScale twips = TwipScale::Of(*this);
  AddLabels(*this, twips);
  AddRules(*this);

  auto* close = new QPushButton("&Close", this);
  close->setObjectName("cmdClose");
  close->setGeometry(twips.Pixels({1080, kCloseTop, 2175, 375}));
  close->setDefault(true);
  // Esc (the dialog's reject) and the close box end the dialog just as the button does.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowHelpWindow(QWidget* owner) {
  HelpWindow window(owner);
  window.exec();
}

}  // namespace orvane
