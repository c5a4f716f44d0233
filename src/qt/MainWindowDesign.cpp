// The design of Form1: its controls with their design places and sizes (twips), the menu
// bar in order, and the status bar.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <algorithm>
#include <string_view>

#include "qt/BoardCanvas.h"
#include "qt/FittingFont.h"
#include "qt/MainWindow.h"
#include "qt/NavigatorView.h"
#include "qt/QtShell.h"
#include "qt/Twips.h"
#include "render/Renderer.h"
#include "render/WindowLayout.h"

namespace orvane {

namespace {

// Each rectangle is left, top, width, height. The window's is on the screen, the others are inside
// the client widget. At 15 twips to the pixel the canvas starts at 8, 40. The navigator's place
// lies within the canvas's, so their stacking order matters.
constexpr TwipRect kWindowPlace{165, 450, 9240, 7260};
constexpr TwipRect kShowPartNamePlace{120, 0, 1695, 255};
constexpr TwipRect kEnableRightMousePlace{120, 360, 2655, 195};
constexpr TwipRect kLabel1Place{3360, 120, 615, 255};
constexpr TwipRect kSideLabelPlace{4080, 120, 1215, 375};
constexpr TwipRect kBannerPlace{6480, 0, 3900, 555};
constexpr TwipRect kCanvasPlace{120, 600, 8895, 6135};
constexpr TwipRect kNavigatorPlace{1320, 720, kNavigatorDesignWidth, kNavigatorDesignHeight};
constexpr double kStatusBarHeight = 375;

// "MS Sans Serif" of the design is not on Linux; DejaVu Sans bold stands in for it.
QFont LabelFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

// The parent owns the label. The font is set here, before placing, because WidenToText measures
// the text in it. Plain text keeps a caption with markup characters from being read as rich text.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, double points,
                  const QColor& colour) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(LabelFont(points));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  // A box takes no clicks until something enables it, as the load of a board does for the
  // controls.
  box->setEnabled(false);
  return box;
}

// The readout can be selected with the mouse and the selection keys, and copied from its
// context menu: the selection, or the whole text when nothing is selected. The window's
// keys still go to the key map first, so Ctrl+C is the C key there.
void MakeCopyable(QLabel& label) {
  label.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label.setContextMenuPolicy(Qt::CustomContextMenu);
  // The label is sender and context at once, so the connection ends with it and the captured
  // reference cannot outlive it. The menu may live on the stack because exec returns only when it
  // has closed.
  QObject::connect(&label, &QLabel::customContextMenuRequested, &label, [&label](QPoint at) {
    QMenu menu(&label);
    QAction* copy = menu.addAction(QStringLiteral("&Copy"), [&label] {
      // Read when Copy is chosen, not when the menu opens.
      const QString selected = label.selectedText();
      QApplication::clipboard()->setText(selected.isEmpty() ? label.text() : selected);
    });
    copy->setEnabled(!label.text().isEmpty());
    menu.addAction(QStringLiteral("Select &All"),
                   [&label] { label.setSelection(0, static_cast<int>(label.text().size())); });
    menu.exec(label.mapToGlobal(at));
  });
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAction* MakeAction(QObject* parent, std::string_view name, std::string_view caption) {
  auto* action = new QAction(Text(caption), parent);
  action->setObjectName(Text(name));
  return action;
}

// A separator line without text: some styles draw a separator's text beside its line.
QAction* MakeSeparator(QObject* parent, std::string_view name) {
  QAction* separator = MakeAction(parent, name, "");
  separator->setSeparator(true);
  return separator;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

}  // namespace

void MainWindow::BuildControls() {
  const TwipScale scale = TwipScale::Of(*this);
  setGeometry(scale.Pixels(kWindowPlace));
  auto* client = new QWidget(this);
  setCentralWidget(client);

  const auto place = [&](QWidget* control, const TwipRect& rect) {
    control->setGeometry(scale.Pixels(rect));
  };
  // DejaVu Sans runs wider than the design's font: a check box caption that would be cut
  // off widens its box.
  const auto placeCheckBox = [&](QCheckBox* box, const TwipRect& rect) {
    place(box, rect);
    box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
  };
  placeCheckBox(MakeCheckBox(client, "chkShowPartName", "&Show part Name"), kShowPartNamePlace);
  placeCheckBox(MakeCheckBox(client, "chkEnableRightMouse", "&Enable Right Mouse Function"),
                kEnableRightMousePlace);
  // So does a label: "No image" would lose its last letter.
  const auto placeLabel = [&](QLabel* label, const TwipRect& rect) {
    place(label, rect);
    WidenToText(*label);
  };
  placeLabel(MakeLabel(client, "Label1", "View", 9.75, Qt::black), kLabel1Place);
  placeLabel(MakeLabel(client, "lblTB", "No image", 12, QColor(0, 0, 255)), kSideLabelPlace);

  auto* banner = new QLabel(client);
  banner->setObjectName(QStringLiteral("Image1"));
  banner->setPixmap(QPixmap(QStringLiteral(":/orvane/banner.png")));
  banner->setScaledContents(true);
  place(banner, kBannerPlace);

  canvas_ = new BoardCanvas(client);
  canvas_->setObjectName(QStringLiteral("Picture1"));
  canvas_->setEnabled(false);
  place(canvas_, kCanvasPlace);

  navigator_ = new NavigatorView(client);
  navigator_->setObjectName(QStringLiteral("picNavigate"));
  navigator_->setToolTip(QStringLiteral("Press \"F3\" to show or hide it "));
  navigator_->Surface().SetForeColour({255, 255, 255});
  navigator_->hide();
  place(navigator_, kNavigatorPlace);
  navigatorLeft_ = kNavigatorPlace.left;
}

// The menus hold the table's entries, each where its record places it; the Recent
// submenu, filled from the files opened, stands before Save Picture.
void MainWindow::BuildMenuBar() {
  QMenuBar* bar = menuBar();
  QMenu* file = AddMenu(bar, "mnuFile", "&File");
  AddCommandEntries(*file, MenuPlace::File);
  BuildRecentMenu(file, file->findChild<QAction*>(QStringLiteral("mnuFileSavePicture")));
  AddCommandEntries(*bar, MenuPlace::Bar);
  QMenu* board = AddMenu(bar, "mnuBoard", "&Board");
  board->menuAction()->setEnabled(false);
  AddCommandEntries(*board, MenuPlace::Board);
  BuildViewMenu(bar);
  AddCommandEntries(*AddMenu(bar, "mnuHelp", "&Help"), MenuPlace::Help);
}

// Each entry starts disabled; ShowCommandStates enables it as its record says, once the
// viewer exists.
void MainWindow::AddCommandEntries(QWidget& menu, MenuPlace place) {
  for (const CommandRecord& record : CommandTable()) {
    if (record.menu != place) continue;
    if (!record.separatorBefore.empty())
      menu.addAction(MakeSeparator(&menu, record.separatorBefore));
    QAction* action = MakeAction(&menu, record.entry, record.caption);
    if (!record.shortcut.empty()) action->setShortcut(QKeySequence(Text(record.shortcut)));
    action->setEnabled(false);
    menu.addAction(action);
    connect(action, &QAction::triggered, this, [this, &record] { RunBoardCommand(record); });
  }
}

void MainWindow::ShowCommandStates() {
  for (const CommandRecord& record : CommandTable()) {
    if (record.entry.empty()) continue;
    if (auto* action = findChild<QAction*>(Text(record.entry)))
      action->setEnabled(record.enabled(*viewer_));
  }
}

// What the window does for the commands of the table without an action of their own.
void MainWindow::SupplyActions() {
  actions_.Supply("file-open", [this] { FileOpen(); });
  actions_.Supply("save-picture", [this] { FileSavePicture(); });
  actions_.Supply("print", [this] { FilePrint(); });
  actions_.Supply("compare-with", [this] { FileCompareWith(); });
  actions_.Supply("compare-off", [this] { CompareOff(); });
  actions_.Supply("exit", [this] { FileExit(); });
  actions_.Supply("lists", [this] { ShowLists(); });
  actions_.Supply("help", [this] { ShowHelp(); });
  actions_.Supply("about", [this] { ShowAbout(); });
  SupplyUnitActions();
}

void MainWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("stbBar"));
  bar->setFixedHeight(TwipScale::Of(*this).PixelsY(kStatusBarHeight));
  auto* panel = new QLabel(bar);
  panel->setObjectName(QStringLiteral("stbBarPanel1"));
  panel->setTextFormat(Qt::PlainText);
  MakeCopyable(*panel);
  bar->addWidget(panel, 1);
  // Beside the readout: the pointer's board position and the measure mode.
  auto* position = new QLabel(bar);
  position->setObjectName(QStringLiteral("stbBarPanel2"));
  position->setTextFormat(Qt::PlainText);
  MakeCopyable(*position);
  bar->addPermanentWidget(position);
}

void MainWindow::ConnectCheckBoxes() {
  const auto connectBox = [this](const char* name, CheckBox box) {
    connect(findChild<QCheckBox*>(QLatin1String(name)), &QCheckBox::clicked, this,
            [this, box](bool checked) {
              CoreGate::Scope scope(gate_);
              CheckBoxClicked(*viewer_, box, checked);
            });
  };
  connectBox("chkShowPartName", CheckBox::ShowPartName);
  connectBox("chkEnableRightMouse", CheckBox::EnableRightMouse);
}

}  // namespace orvane
