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

constexpr TwipRect kWindowPlace{165, 450, 9240, 7260};
constexpr TwipRect kShowPartNamePlace{120, 0, 1695, 255};
constexpr TwipRect kEnableRightMousePlace{120, 360, 2655, 195};
constexpr TwipRect kLabel1Place{3360, 120, 615, 255};
constexpr TwipRect kSideLabelPlace{4080, 120, 1215, 375};
constexpr TwipRect kBannerPlace{6480, 0, 3900, 555};
constexpr TwipRect kCanvasPlace{120, 600, 8895, 6135};
constexpr TwipRect kNavigatorPlace{1320, 720, kNavigatorDesignWidth, kNavigatorDesignHeight};
constexpr double kStatusBarHeight = 375;

struct CommandEntry {
  const char* name;
  const char* caption;
  Command command;
};

// The commands that sit on the menu bar itself, in order.
constexpr CommandEntry kCommandEntries[] = {
    {"mnuFindComponet", "&Componet(Part)", Command::FindComponent},
    {"mnuFindNail", "N&ail", Command::FindNail},
    {"mnuFindPin", "&Pin", Command::FindPin},
    {"mnuFindNet", "&Net", Command::FindNet},
    {"mnuZoomin", "Zoom&In", Command::ZoomIn},
    {"mnuZoomout", "Zoom&Out", Command::ZoomOut},
    {"mnuZoomPerfect", "&ZoomPerfect", Command::ZoomPerfect},
    {"mnuTurn", "&Turn", Command::Turn},
};

// "MS Sans Serif" of the design is not on Linux; DejaVu Sans bold stands in for it.
QFont LabelFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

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
  box->setEnabled(false);
  return box;
}

// The readout can be selected with the mouse and the selection keys, and copied from its
// context menu: the selection, or the whole text when nothing is selected. The window's
// keys still go to the key map first, so Ctrl+C is the C key there.
void MakeCopyable(QLabel& label) {
  label.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&label, &QLabel::customContextMenuRequested, &label, [&label](QPoint at) {
    QMenu menu(&label);
    QAction* copy = menu.addAction(QStringLiteral("&Copy"), [&label] {
      const QString selected = label.selectedText();
      QApplication::clipboard()->setText(selected.isEmpty() ? label.text() : selected);
    });
    copy->setEnabled(!label.text().isEmpty());
    menu.addAction(QStringLiteral("Select &All"),
                   [&label] { label.setSelection(0, static_cast<int>(label.text().size())); });
    menu.exec(label.mapToGlobal(at));
  });
}

QAction* MakeAction(QObject* parent, const char* name, const char* caption) {
  auto* action = new QAction(QString::fromLatin1(caption), parent);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// A separator line without text: some styles draw a separator's text beside its line.
QAction* MakeSeparator(QObject* parent, const char* name) {
  QAction* separator = MakeAction(parent, name, "");
  separator->setSeparator(true);
  return separator;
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

void MainWindow::BuildMenuBar() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
  QAction* open = MakeAction(file, "mnuFileOpen", "&Open");
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  // The view's picture and print need a board.
  QAction* savePicture = MakeAction(file, "mnuFileSavePicture", "Save &Picture...");
  QAction* print = MakeAction(file, "mnuFilePrint", "&Print...");
  savePicture->setEnabled(false);
  print->setEnabled(false);
  QAction* exit = MakeAction(file, "mnuFileExit", "E&xit");
  // Comparing needs a board; its end is Esc while it lasts.
  QAction* compare = MakeAction(file, "mnuFileCompare", "Compa&re with...");
  QAction* compareOff = MakeAction(file, "mnuFileCompareOff", "Compare o&ff");
  compare->setEnabled(false);
  compareOff->setEnabled(false);
  file->addActions({open, savePicture, print, MakeSeparator(file, "mnuFileBar2"), compare,
                    compareOff, MakeSeparator(file, "mnuFileBar1"), exit});
  BuildRecentMenu(file, savePicture);
  connect(compare, &QAction::triggered, this, &MainWindow::FileCompareWith);
  connect(compareOff, &QAction::triggered, this, &MainWindow::CompareOff);
  connect(open, &QAction::triggered, this, &MainWindow::FileOpen);
  connect(savePicture, &QAction::triggered, this, &MainWindow::FileSavePicture);
  connect(print, &QAction::triggered, this, &MainWindow::FilePrint);
  connect(exit, &QAction::triggered, this, &MainWindow::FileExit);

  for (const CommandEntry& entry : kCommandEntries) {
    QAction* action = MakeAction(bar, entry.name, entry.caption);
    action->setEnabled(false);
    bar->addAction(action);
    const Command command = entry.command;
    connect(action, &QAction::triggered, this, [this, command] { RunBoardCommand(command); });
  }

  QMenu* board = bar->addMenu(QStringLiteral("&Board"));
  board->setObjectName(QStringLiteral("mnuBoard"));
  board->menuAction()->setObjectName(QStringLiteral("mnuBoard"));
  board->menuAction()->setEnabled(false);
  QAction* lists = MakeAction(board, "mnuBoardLists", "&Lists...");
  lists->setEnabled(false);
  board->addAction(lists);
  connect(lists, &QAction::triggered, this, &MainWindow::ShowLists);

  BuildViewMenu(bar);

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
  QAction* contents = MakeAction(help, "mnuHelpContents", "&Contents...");
  contents->setShortcut(QKeySequence(Qt::Key_F1));
  QAction* about = MakeAction(help, "mnuHelpAbout", "&About Orvane...");
  help->addActions({contents, MakeSeparator(help, "mnuHelpBar1"), about});
  connect(contents, &QAction::triggered, this, &MainWindow::ShowHelp);
  connect(about, &QAction::triggered, this, &MainWindow::ShowAbout);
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
