#include "qt/HelpWindow.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <span>

#include "qt/EtchedRule.h"
#include "qt/FittingFont.h"
#include "qt/FixedDialog.h"
#include "qt/Twips.h"

namespace orvane {
namespace {

struct CommandLine {
  const char* name;
  int top;  // twips
  const char* caption;
};

// The key list as the users know it, words and dashes as they have always read; the keys
// that step through what a find marked came last.
constexpr std::array<CommandLine, 14> kCommands = {{
    {"Label1", 240, "Find Componet--------[C]"},
    {"Label2", 600, "Find Nail------------------[A]"},
    {"Label3", 960, "Find Pin-------------------[P]"},
    {"Label4", 1320, "Find Net------------------[N]"},
    {"Label5", 1920, "Zoom in -----------------[=] (Double clike left mouse)"},
    {"Label6", 2280, "Zoom Out---------------[-] (Double clike left mouse)"},
    {"Label7", 2640, "Zoom Perfect---------[Z]"},
    {"Label10", 3000, "Zoom Customer------Right mouse drag box"},
    {"Label11", 3360, "Drig View----------------Left mouse drag"},
    {"Label8", 3720, "Turn ----------------------[ ](Space)"},
    {"Label12", 4320, "Move Wiew window ---------[\u2190,\u2191,\u2192,\u2193]"},
    {"Label9", 5040, "Help  --------------------[F1]"},
    {"Label13", 5400, "Open/Close navigator----------[F3]"},
    {"Label14", 5760, "Next/Previous found----------[PgDn,PgUp]"},
}};

// Below the list and a rule of its own: what the viewer has gained since, in the list's
// manner, its lines a little closer together.
constexpr std::array<CommandLine, 12> kAddedCommands = {{
    {"Label15", 6240, "Lists, report, work list-------[L]"},
    {"Label16", 6540, "Readout at rest--------Hover the mouse"},
    {"Label17", 6840, "Copy readout----Select it, right click"},
    {"Label18", 7140, "Suggestions------[\u2193,\u2191] then Enter/Tab"},
    {"Label19", 7440, "Save Picture / Print--------File menu"},
    {"Label20", 7740, "Open board-----[Ctrl+O] or drop a file"},
    {"Label21", 8040, "Measure two points---[M], Esc ends it"},
    {"Label22", 8340, "Units of the board----View > Units"},
    {"Label23", 8640, "Move the view----Click/drag navigator"},
    {"Label24", 8940, "Boards opened before---File > Recent"},
    {"Label25", 9240, "Other side faint------------[F]"},
    {"Label26", 9540, "Both sides side by side-----[S]"},
}};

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
    for (const CommandLine& line : lines) captions << QString::fromUtf8(line.caption);
  // One font for all lines, small enough for the longest to fit beside the margin.
  const QFont font = FittingFont(dialog.font(), captions, dialog.width() - left);
  for (const std::span<const CommandLine> lines : kLineGroups)
    for (const CommandLine& line : lines) {
      auto* label = new QLabel(QString::fromUtf8(line.caption), &dialog);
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
