// The help window: its fixed texts and places, and the ways it closes.

#include "qt/HelpWindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <span>

#include "DialogTesting.h"
#include "qt/FittingFont.h"

namespace orvane {
namespace {

struct Line {
  const char* name;
  int top;
  const char* caption;
};

const Line kLines[] = {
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
    {"Label12", 4320,
     "Move Wiew window ---------[\xe2\x86\x90,\xe2\x86\x91,\xe2\x86\x92,\xe2\x86\x93]"},
    {"Label9", 5040, "Help  --------------------[F1]"},
    {"Label13", 5400, "Open/Close navigator----------[F3]"},
    {"Label14", 5760, "Next/Previous found----------[PgDn,PgUp]"},
};

// Below the list and a fourth rule, what the viewer gained since.
const Line kAddedLines[] = {
    {"Label15", 6240, "Lists, report, work list-------[L]"},
    {"Label16", 6540, "Readout at rest--------Hover the mouse"},
    {"Label17", 6840, "Copy readout----Select it, right click"},
    {"Label18", 7140, "Suggestions------[\xe2\x86\x93,\xe2\x86\x91] then Enter/Tab"},
    {"Label19", 7440, "Save Picture / Print--------File menu"},
    {"Label20", 7740, "Open board-----[Ctrl+O] or drop a file"},
    {"Label21", 8040, "Measure two points---[M], Esc ends it"},
    {"Label22", 8340, "Units of the board----View > Units"},
    {"Label23", 8640, "Move the view----Click/drag navigator"},
    {"Label24", 8940, "Boards opened before---File > Recent"},
    {"Label25", 9240, "Other side faint------------[F]"},
    {"Label26", 9540, "Both sides side by side-----[S]"},
};

constexpr int kCloseTop = 9540 + 480;

using test::Pixels;

TEST(HelpWindow, HasItsCaptionSizeAndFrame) {
  HelpWindow window;
  EXPECT_EQ(window.objectName(), "frmHelp");
  EXPECT_EQ(window.windowTitle(), "Help");
  const int dpiX = window.logicalDpiX(), dpiY = window.logicalDpiY();
  // As far below the button as the first list's window.
  EXPECT_EQ(window.minimumSize(), QSize(Pixels(4935, dpiX), Pixels(kCloseTop + 630, dpiY)));
  EXPECT_EQ(window.maximumSize(), window.minimumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

// The list's lines stay as they were, word for word and place for place; the added ones
// follow below them.
TEST(HelpWindow, ListsTheCommandsInOrderAtTheirPlaces) {
  HelpWindow window;
  const int dpiX = window.logicalDpiX(), dpiY = window.logicalDpiY();
  EXPECT_EQ(window.findChildren<QLabel*>().size(), std::size(kLines) + std::size(kAddedLines));
  int previousBottom = -1;
  for (const auto& lines : {std::span<const Line>(kLines), std::span<const Line>(kAddedLines)})
    for (const Line& line : lines) {
      const auto* label = window.findChild<QLabel*>(line.name);
      ASSERT_NE(label, nullptr) << line.name;
      EXPECT_EQ(label->text(), QString::fromUtf8(line.caption)) << line.name;
      EXPECT_EQ(label->pos(), QPoint(Pixels(840, dpiX), Pixels(line.top, dpiY))) << line.name;
      EXPECT_GT(label->y(), previousBottom) << line.name;
      previousBottom = label->geometry().bottom();
    }
  const QString arrows = window.findChild<QLabel*>("Label12")->text().right(8);
  EXPECT_EQ(arrows, QString("\u2190,\u2191,\u2192,\u2193]"));
}

// The added lines name what exists beyond the list: the lists window's key, the hover
// readout, copying it, the suggestions' keys, the pictures and prints, opening, measuring,
// the units, the navigator's moves and the recent boards.
TEST(HelpWindow, TheAddedLinesNameTheLaterKeysAndFeatures) {
  HelpWindow window;
  QString added;
  for (const Line& line : kAddedLines) added += window.findChild<QLabel*>(line.name)->text() + "\n";
  for (const char* named :
       {"[L]", "Hover", "Copy", "Suggestions", "Save Picture", "Print", "Ctrl+O", "drop",
        "work list", "report", "[M]", "Esc", "Units", "navigator", "Recent"})
    EXPECT_TRUE(added.contains(QString::fromLatin1(named))) << named;
  EXPECT_TRUE(window.findChild<QLabel*>("Label14")->text().contains("PgDn,PgUp"));
  // They are no wider than the list's lines: its font is the one it had without them.
  QStringList list;
  for (const Line& line : kLines) list << QString::fromUtf8(line.caption);
  const QFont alone =
      FittingFont(window.font(), list, window.width() - Pixels(840, window.logicalDpiX()));
  EXPECT_EQ(window.findChild<QLabel*>("Label1")->font(), alone);
}

TEST(HelpWindow, EveryLineIsReadableWhole) {
  HelpWindow window;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    EXPECT_LE(label->geometry().right(), window.width()) << label->objectName().toStdString();
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
  }
}

TEST(HelpWindow, HasFourEtchedRulesAcrossTheWindow) {
  HelpWindow window;
  const int dpiY = window.logicalDpiY();
  const int tops[] = {1680, 4080, 4800, 6120};
  for (int i = 0; i < 4; ++i) {
    const auto* rule = window.findChild<QWidget*>(QString("Separator%1").arg(i + 1));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->y(), Pixels(tops[i], dpiY));
    EXPECT_EQ(rule->x(), 0);
    EXPECT_EQ(rule->width(), window.width());
  }
}

TEST(HelpWindow, RulesShowADarkLineAboveALightOne) {
  HelpWindow window;
  window.show();
  const QImage image = window.grab().toImage();
  const int dpiY = window.logicalDpiY();
  const QColor background = window.palette().color(QPalette::Window);
  const QColor dark = image.pixelColor(10, Pixels(1680, dpiY));
  const QColor light = image.pixelColor(10, Pixels(1715, dpiY));
  EXPECT_LT(dark.lightness(), background.lightness());
  EXPECT_GT(light.lightness(), dark.lightness());
}

TEST(HelpWindow, CloseIsTheDefaultButtonAtItsPlace) {
  HelpWindow window;
  const auto* close = window.findChild<QPushButton*>("cmdClose");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), "&Close");
  EXPECT_TRUE(close->isDefault());
  const int dpiX = window.logicalDpiX(), dpiY = window.logicalDpiY();
  EXPECT_EQ(close->geometry(), QRect(Pixels(1080, dpiX), Pixels(kCloseTop, dpiY),
                                     Pixels(2175, dpiX), Pixels(375, dpiY)));
  for (const QLabel* label : window.findChildren<QLabel*>())
    EXPECT_LT(label->geometry().bottom(), close->y()) << label->objectName().toStdString();
  EXPECT_LE(close->geometry().bottom(), window.height());
  EXPECT_LE(close->sizeHint().width(), close->width());
}

class HelpWindowCloses : public testing::TestWithParam<test::CloseWay> {};

TEST_P(HelpWindowCloses, AndIsHidden) {
  HelpWindow dialog;
  EXPECT_TRUE(test::ClosesBy(dialog, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Ways, HelpWindowCloses, testing::ValuesIn(test::CloseWays()),
                         test::CloseWayName);

// The captions of the active modal help window, then closes it with key.
QStringList CaptionsThenClose(QWidget* modal, Qt::Key key) {
  QStringList captions;
  if (!modal) return captions;
  captions << modal->objectName() << modal->windowTitle();
  for (const QLabel* label : modal->findChildren<QLabel*>()) captions << label->text();
  QTest::keyClick(modal, key);
  return captions;
}

TEST(ShowHelpWindow, OpensModallyTheSameListEachTimeWithoutABoard) {
  QWidget owner;  // a main window with no board loaded
  owner.show();
  QStringList first, second;
  test::OnNextModal([&](QWidget* modal) { first = CaptionsThenClose(modal, Qt::Key_Escape); });
  ShowHelpWindow(&owner);
  test::OnNextModal([&](QWidget* modal) { second = CaptionsThenClose(modal, Qt::Key_Return); });
  ShowHelpWindow(&owner);
  ASSERT_GE(first.size(), 15);
  EXPECT_EQ(first.front(), "frmHelp");
  EXPECT_EQ(first, second);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace orvane
