// The main window as it starts: captions, the disabled state until a board is loaded,
// the menu bar, the design places of the controls and the first layout.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "AppTestSupport.h"
#include "qt/BoardCanvas.h"
#include "qt/QtShell.h"

namespace orvane::test {
namespace {

constexpr const char* kCommandEntries[] = {"mnuFindComponet", "mnuFindNail", "mnuFindPin",
                                           "mnuFindNet",      "mnuZoomin",   "mnuZoomout",
                                           "mnuZoomPerfect",  "mnuTurn"};

TEST(MainWindowStart, ShowsNoBoardWithCommandsDisabled) {
  const auto form = ShowWindow();
  EXPECT_EQ(form->objectName(), "Form1");
  EXPECT_TRUE(form->isMaximized());
  EXPECT_EQ(form->windowTitle(), "No Image");
  EXPECT_EQ(Control<QLabel>(*form, "lblTB")->text(), "No image");
  EXPECT_FALSE(Control<QWidget>(*form, "Picture1")->isEnabled());
  EXPECT_TRUE(Control<QWidget>(*form, "picNavigate")->isHidden());
  EXPECT_FALSE(Control<QCheckBox>(*form, "chkShowPartName")->isEnabled());
  EXPECT_FALSE(Control<QCheckBox>(*form, "chkEnableRightMouse")->isEnabled());
  for (const char* name : kCommandEntries)
    EXPECT_FALSE(Control<QAction>(*form, name)->isEnabled()) << name;
  for (const char* name : {"mnuFileSavePicture", "mnuFilePrint", "mnuBoard", "mnuBoardLists"})
    EXPECT_FALSE(Control<QAction>(*form, name)->isEnabled()) << name;
  for (const char* name :
       {"mnuFile", "mnuFileOpen", "mnuFileExit", "mnuHelp", "mnuHelpContents", "mnuHelpAbout"})
    EXPECT_TRUE(Control<QAction>(*form, name)->isEnabled()) << name;
  EXPECT_EQ(Control<QLabel>(*form, "stbBarPanel1")->text(), "");
}

TEST(MainWindowStart, TakesTheInitialValuesOfTheViewer) {
  MainWindow form("some file.ovd");
  const Viewer& v = form.GetViewer();
  EXPECT_EQ(v.view.BoardScale, 250);
  EXPECT_EQ(v.settings.MarkSizeDivisor, 130);
  EXPECT_EQ(v.settings.FindScale, 4000);
  EXPECT_EQ(v.settings.PinNailColour, 7);
  EXPECT_EQ(v.settings.PinNailHighlightColour, 10);
  EXPECT_EQ(v.settings.PartColour, 7);
  EXPECT_EQ(v.settings.PartHighlightColour, 10);
  EXPECT_EQ(v.settings.PartMargin, 1.1f);
  EXPECT_EQ(v.settings.TermColours, (std::array<int16_t, 4>{12, 11, 10, 13}));
  EXPECT_FALSE(v.view.ShowTop);
  EXPECT_EQ(v.CommandFile, "some file.ovd");
}

struct Entry {
  std::string name;
  std::string caption;
};

void ExpectEntries(const QList<QAction*>& actions, const std::vector<Entry>& expected) {
  ASSERT_EQ(static_cast<size_t>(actions.size()), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const QAction* action = actions[static_cast<qsizetype>(i)];
    EXPECT_EQ(action->objectName().toStdString(), expected[i].name) << i;
    EXPECT_EQ(action->isSeparator() ? "-" : action->text().toStdString(), expected[i].caption) << i;
    // A "-" caption makes a separator; a style would show a separator's text beside its line.
    if (action->isSeparator()) {
      EXPECT_TRUE(action->text().isEmpty()) << i;
    }
  }
}

TEST(MainWindowMenus, CaptionsInOrderWithTheirShortcuts) {
  MainWindow form("");
  ExpectEntries(form.menuBar()->actions(), {{"mnuFile", "&File"},
                                            {"mnuFindComponet", "&Componet(Part)"},
                                            {"mnuFindNail", "N&ail"},
                                            {"mnuFindPin", "&Pin"},
                                            {"mnuFindNet", "&Net"},
                                            {"mnuZoomin", "Zoom&In"},
                                            {"mnuZoomout", "Zoom&Out"},
                                            {"mnuZoomPerfect", "&ZoomPerfect"},
                                            {"mnuTurn", "&Turn"},
                                            {"mnuBoard", "&Board"},
                                            {"mnuView", "&View"},
                                            {"mnuHelp", "&Help"}});
  QAction* file = Control<QAction>(form, "mnuFile");
  QAction* help = Control<QAction>(form, "mnuHelp");
  ASSERT_TRUE(file->menu() && help->menu());
  ExpectEntries(file->menu()->actions(), {{"mnuFileOpen", "&Open"},
                                          {"mnuFileRecent", "Recen&t"},
                                          {"mnuFileSavePicture", "Save &Picture..."},
                                          {"mnuFilePrint", "&Print..."},
                                          {"mnuFileBar2", "-"},
                                          {"mnuFileCompare", "Compa&re with..."},
                                          {"mnuFileCompareOff", "Compare o&ff"},
                                          {"mnuFileBar1", "-"},
                                          {"mnuFileExit", "E&xit"}});
  ExpectEntries(Control<QAction>(form, "mnuBoard")->menu()->actions(),
                {{"mnuBoardLists", "&Lists..."}});
  ExpectEntries(Control<QAction>(form, "mnuView")->menu()->actions(),
                {{"mnuViewMeasure", "&Measure\tM"},
                 {"mnuViewSeeThrough", "Other side &faint\tF"},
                 {"mnuViewBothSides", "&Both sides\tS"},
                 {"mnuViewUnits", "&Units"}});
  ExpectEntries(Control<QAction>(form, "mnuViewUnits")->menu()->actions(),
                {{"mnuViewUnitFile", "&File units"},
                 {"mnuViewUnitInch", "&Inch"},
                 {"mnuViewUnitMil", "&Mil"},
                 {"mnuViewUnitMm", "Milli&metre"}});
  ExpectEntries(help->menu()->actions(), {{"mnuHelpContents", "&Contents..."},
                                          {"mnuHelpBar1", "-"},
                                          {"mnuHelpAbout", "&About Orvane..."}});
  EXPECT_EQ(Control<QAction>(form, "mnuFileOpen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(Control<QAction>(form, "mnuHelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
  for (const char* name : kCommandEntries) EXPECT_FALSE(Control<QAction>(form, name)->menu());
}

struct Design {
  const char* name;
  QRect pixels;  // the design twips at 15 twips a pixel
};

TEST(MainWindowDesign, ControlsAtTheirDesignPlacesAndFonts) {
  MainWindow form("");
  ASSERT_EQ(form.logicalDpiX(), 96);
  // The check boxes and labels keep their place and height; a caption wider than the
  // design widens its control.
  for (const Design& d :
       {Design{"chkShowPartName", {8, 0, 113, 17}}, Design{"chkEnableRightMouse", {8, 24, 177, 13}},
        Design{"Label1", {224, 8, 41, 17}}, Design{"lblTB", {272, 8, 81, 25}}}) {
    const QWidget* box = Control<QWidget>(form, d.name);
    EXPECT_EQ(box->pos(), d.pixels.topLeft()) << d.name;
    EXPECT_EQ(box->height(), d.pixels.height()) << d.name;
    EXPECT_EQ(box->width(), std::max(d.pixels.width(), box->sizeHint().width())) << d.name;
  }
  for (const Design& d :
       {Design{"Image1", {432, 0, 260, 37}}, Design{"Picture1", {8, 40, 593, 409}},
        Design{"picNavigate", {88, 48, 121, 97}}})
    EXPECT_EQ(Control<QWidget>(form, d.name)->geometry(), d.pixels) << d.name;
  EXPECT_EQ(form.statusBar()->objectName(), "stbBar");
  EXPECT_EQ(form.statusBar()->height(), 25);

  const QLabel* view = Control<QLabel>(form, "Label1");
  EXPECT_EQ(view->text(), "View");
  EXPECT_EQ(view->font().family(), "DejaVu Sans");
  EXPECT_EQ(view->font().pointSizeF(), 9.75);
  EXPECT_TRUE(view->font().bold());
  EXPECT_EQ(view->palette().color(QPalette::WindowText), QColor(Qt::black));
  const QLabel* side = Control<QLabel>(form, "lblTB");
  EXPECT_EQ(side->font().pointSizeF(), 12);
  EXPECT_TRUE(side->font().bold());
  EXPECT_EQ(side->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(Control<QCheckBox>(form, "chkShowPartName")->text(), "&Show part Name");
  EXPECT_EQ(Control<QCheckBox>(form, "chkEnableRightMouse")->text(),
            "&Enable Right Mouse Function");
  EXPECT_EQ(Control<QWidget>(form, "picNavigate")->toolTip(), "Press \"F3\" to show or hide it ");
  EXPECT_FALSE(Control<QLabel>(form, "Image1")->pixmap().isNull());
  EXPECT_EQ(Control<QLabel>(form, "Image1")->pixmap().size(), QSize(900, 133));
}

// The first layout: canvas across the window, the navigator at 1/k of it over its corner,
// and the banner centred on the canvas. (Shown at one size, so that the first layout is
// the last.)
TEST(MainWindowLayout, FirstLayoutPlacesCanvasNavigatorAndBanner) {
  MainWindow form("");
  form.resize(1000, 700);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_EQ(form.size(), QSize(1000, 700));
  auto* canvas = Control<BoardCanvas>(form, "Picture1");
  const QWidget* navigator = Control<QWidget>(form, "picNavigate");
  // 700 pixels less 600, the status bar and 650 twips: 10500 - 600 - 375 - 650 = 8875.
  EXPECT_EQ(canvas->geometry(), QRect(0, 40, 1000, 592));
  EXPECT_EQ(canvas->Surface().PixelSize(), QSize(1000, 592));
  // k = 8880 / 1455 = 6.1, rounded 6: the navigator is a sixth of the canvas.
  EXPECT_EQ(navigator->geometry(), QRect(1, 40, 167, 99));

  // The banner's middle lands on the canvas's middle.
  const QImage banner(QStringLiteral(":/orvane/banner.png"));
  ASSERT_EQ(banner.size(), QSize(900, 133));
  const QImage& image = canvas->Surface().Image();
  for (const QPoint at : {QPoint(450, 66), QPoint(0, 0), QPoint(899, 132)})
    EXPECT_EQ(QColor(image.pixel(at + QPoint(50, 229))), QColor(banner.pixel(at))) << at.x();
  EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::black));
}

TEST(MainWindowLayout, LaterResizesChangeOnlyTheCanvas) {
  const auto form = ShowWindow();
  auto* canvas = Control<BoardCanvas>(*form, "Picture1");
  const QWidget* navigator = Control<QWidget>(*form, "picNavigate");
  const QRect navigatorBefore = navigator->geometry();
  const QImage imageBefore = canvas->Surface().Image().copy();
  form->showNormal();
  form->resize(form->width() - 100, form->height() - 60);
  QApplication::processEvents();
  EXPECT_EQ(canvas->width(), form->width());
  EXPECT_EQ(canvas->height(), imageBefore.height() - 60);
  EXPECT_EQ(navigator->geometry(), navigatorBefore);
  // The banner is not painted again: what stayed of the canvas is as it was.
  EXPECT_EQ(canvas->Surface().Image(), imageBefore.copy(0, 0, canvas->Surface().Image().width(),
                                                        canvas->Surface().Image().height()));

  // A window too low for any canvas keeps the canvas's height.
  const int height = canvas->height();
  form->resize(form->width(), 60);
  QApplication::processEvents();
  EXPECT_EQ(canvas->height(), height);
}

}  // namespace
}  // namespace orvane::test

namespace orvane::test {
namespace {

// A click on either check box hands the focus back to the canvas; the part names box
// redraws at once, with the names printed.
TEST(MainWindowCheckBoxes, ClicksHandTheFocusBackToTheCanvas) {
  const BoardFile board;
  const auto form = ShowWindow(board.path);
  auto* canvas = Control<BoardCanvas>(*form, "Picture1");
  auto* partNames = Control<QCheckBox>(*form, "chkShowPartName");
  auto* rightMouse = Control<QCheckBox>(*form, "chkEnableRightMouse");
  const QImage before = canvas->Surface().Image().copy();

  QTest::mouseClick(partNames, Qt::LeftButton);
  EXPECT_TRUE(partNames->isChecked());
  EXPECT_EQ(form->focusWidget(), canvas);
  EXPECT_NE(canvas->Surface().Image(), before);
  QTest::mouseClick(partNames, Qt::LeftButton);
  EXPECT_EQ(canvas->Surface().Image(), before);

  QTest::mouseClick(rightMouse, Qt::LeftButton);
  EXPECT_TRUE(rightMouse->isChecked());
  EXPECT_EQ(form->focusWidget(), canvas);
}

// The status readout is selected with the mouse or the selection keys and copied from its
// context menu; Ctrl+C stays the C key of the window and opens the component find.
TEST(MainWindowStatusBar, TheReadoutCanBeSelectedAndCopied) {
  const BoardFile board;
  const auto form = ShowWindow(board.path);
  auto* panel = Control<QLabel>(*form, "stbBarPanel1");
  form->GetShell().SetStatusText("Part:U1  Pin:1  Net:GND");
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(2, panel->height() / 2));
  ASSERT_EQ(form->focusWidget(), panel);
  PressKey(*form, Qt::Key_Home);
  PressKey(*form, Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(panel->selectedText(), "Part:U1  Pin:1  Net:GND");

  // Its context menu copies the selection, or the whole readout when nothing is selected.
  const auto copyFromMenu = [panel] {
    QApplication::clipboard()->clear();
    QTimer::singleShot(0, [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return ADD_FAILURE() << "no context menu";
      for (QAction* action : menu->actions())
        if (action->text() == "&Copy") action->trigger();
      menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            panel->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(panel, &event);
    return QApplication::clipboard()->text();
  };
  PressKey(*form, Qt::Key_Home);
  PressKey(*form, Qt::Key_Right, Qt::ShiftModifier);
  PressKey(*form, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(copyFromMenu(), "Pa");
  panel->setSelection(0, 0);
  EXPECT_EQ(copyFromMenu(), "Part:U1  Pin:1  Net:GND");

  QString title;
  WhenModal<QInputDialog>([&title](QInputDialog& box) {
    title = box.windowTitle();
    box.reject();
  });
  PressKey(*form, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(title, "Find Componet(Part)");
}

}  // namespace
}  // namespace orvane::test
