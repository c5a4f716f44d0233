// The lists window in the real main window on a real board: opening it, locating a row
// through real events (marked and shown exactly as the matching find does), a net's
// members, following clicks on the board, export and a new board.

#include <gtest/gtest.h>

#include <QDate>

#include <sys/stat.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <fstream>
#include <sstream>

#include "qt/AppTestSupport.h"
#include "qt/BoardCanvas.h"
#include "qt/lists/ListsWindow.h"
#include "support/FullDisk.h"
#include "support/MouseClicks.h"
#include "view/Zoom.h"

namespace orvane::test {
namespace {

// Drives the whole application from outside: a window is shown on a small board file, keys and
// mouse clicks go to real widgets, and the results are read back from labels, table models,
// exported files and the Viewer. The fixture supplies the board and opens the lists window on a
// chosen tab, and the helpers turn what is on screen into plain values that compare in one step.
// The records in the Viewer hold canvas coordinates that change with the view, so tests that click
// the board read them at the moment of the click. Work done on a thread is waited for by polling
// before anything is checked.
constexpr double kTwipsPerPixel = 15;

// What a find or a locate leaves: marks, side, scale, centre and status text.
struct Shown {
  std::vector<std::string> marks;
  bool top;
  int32_t scale;
  double centreX, centreY;
  std::string status;
  // The defaulted comparison is exact, for the two centre values as well, so two views are equal
  // only if both ways of reaching them end in the same numbers.
  bool operator==(const Shown&) const = default;
};

// GoogleTest prints a Shown through this operator when a comparison fails. The brackets keep the
// six mark strings apart, so an empty one still shows as [] in its place.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
  for (const auto& m : s.marks) out << "[" << m << "]";
  return out << (s.top ? " top " : " bottom ") << s.scale << " " << s.centreX << "," << s.centreY
             << " " << s.status;
}

// The work list's rows: term|taken as|items.
std::vector<std::string> WorkRows(ListsWindow& lists) {
  const QAbstractItemModel& model = *lists.WorkList().Table().model();
  std::vector<std::string> rows;
  for (int r = 0; r < model.rowCount(); ++r) {
    std::string row;
    for (int c = 0; c < 3; ++c)
      row += (c ? "|" : "") + model.index(r, c).data().toString().toStdString();
    rows.push_back(row);
  }
  return rows;
}

// Takes a copy of the state, so the result can still be compared after its window is gone. The
// order of the six marks is fixed: pins, nails, parts, and top before bottom in each.
Shown ShownOf(MainWindow& form) {
  const Viewer& v = form.GetViewer();
  return {{v.marks.TopPinHighlights, v.marks.BottomPinHighlights, v.marks.TopNailHighlights,
           v.marks.BottomNailHighlights, v.marks.TopPartHighlights, v.marks.BottomPartHighlights},
          v.view.ShowTop,
          v.view.BoardScale,
          v.view.CentreX,
          v.view.CentreY,
          Control<QLabel>(form, "stbBarPanel1")->text().toStdString()};
}

// Binary mode keeps the line ends as they were written, so an export is compared byte for byte. A
// file that cannot be opened gives an empty string, which then fails the comparison.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// GoogleTest builds a new fixture for each test, so each one has its own board, and the files it
// writes go to that board's folder.
class ListsWindowTest : public ::testing::Test {
 protected:
  // The main window on the board with its lists window open, showing the tab of kind.
  ListsWindow& Open(MainWindow& form, ListKind kind) {
    // The key is sent even if the window is open already, as when a test calls Open twice. The
    // check that follows therefore also holds that a second press does not close the window.
    PressKey(form, Qt::Key_L);
    ListsWindow& lists = form.Lists();
    // An EXPECT and not an ASSERT, because ASSERT macros return without a value and this function
    // has to return a reference.
    EXPECT_TRUE(lists.isVisible());
    lists.Tabs().setCurrentWidget(&lists.Tab(kind));
    return lists;
  }

  // The table row of the tab whose first cell is name.
  static QModelIndex RowNamed(ListTab& tab, const QString& name) {
    // Searches the model the view shows, so the row is counted after filtering and sorting. The
    // match is exact and the first one wins: with "3" typed in the Nails filter, nail 2 stays
    // listed for its net +3V3, and only the whole name picks nail 3.
    QAbstractItemModel& model = *tab.Table().model();
    for (int row = 0; row < model.rowCount(); ++row) {
      if (model.index(row, 0).data().toString() == name) return model.index(row, 0);
    }
    // Records the failure and goes on with an invalid index, so the test runs further after this
    // message and later failures may only follow from it.
    ADD_FAILURE() << "no row " << name.toStdString();
    return {};
  }

  // The click goes to the viewport, since item views take mouse events there and visualRect is
  // given in its coordinates.
  static void Click(QAbstractItemView& view, const QModelIndex& index) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
  }

  BoardFile board;
};

TEST_F(ListsWindowTest, OpensFromTheKeyAndTheMenuOnceABoardIsLoaded) {
  {
    // A window without a board comes first, in a scope of its own so that it is gone before the
    // second one is shown. Here the key must leave the lists closed.
    const auto empty = ShowWindow();
    PressKey(*empty, Qt::Key_L);
    EXPECT_FALSE(empty->Lists().isVisible());
  }
  const auto form = ShowWindow(board.path);
  EXPECT_TRUE(Control<QAction>(*form, "mnuBoardLists")->isEnabled());
  Control<QAction>(*form, "mnuBoardLists")->trigger();
  ListsWindow& lists = form->Lists();
  ASSERT_TRUE(lists.isVisible());
  EXPECT_EQ(lists.objectName(), "frmLists");
  EXPECT_EQ(Control<QLabel>(lists, "lblCountParts")->text(), "3 of 3");
  EXPECT_EQ(Control<QLabel>(lists, "lblCountNets")->text(), "3 of 3");
  EXPECT_EQ(Control<QLabel>(lists, "lblCountNails")->text(), "4 of 4");
  // Qt delivers shortcuts and access keys to the active window only, so the Alt keys below would
  // do nothing if they were sent before the window system has activated the lists.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&lists));
  QTest::keyClick(&lists, Qt::Key_A, Qt::AltModifier);  // the tabs answer their access keys
  EXPECT_EQ(lists.Tabs().currentWidget(), &lists.Tab(ListKind::Nails));
  QTest::keyClick(&lists, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(lists.Tabs().currentWidget(), &lists.Tab(ListKind::Nets));
  // Of GND, +3V3 and CLK only GND contains a g, whatever its case, hence 1 of 3.
  QTest::keyClicks(Control<QLineEdit>(lists, "txtFilterNets"), "g");
  EXPECT_EQ(Control<QLabel>(lists, "lblCountNets")->text(), "1 of 3");
  // Escape is sent to the filter box while it holds text. It must close the window and not merely
  // clear the box.
  QTest::keyClick(Control<QLineEdit>(lists, "txtFilterNets"), Qt::Key_Escape);
  EXPECT_FALSE(lists.isVisible());
}

// One row to locate, and the find that has to give the same result. The name becomes part of the
// test's name, where GoogleTest allows only letters, digits and underscores.
struct LocateCase {
  const char* name;
  ListKind kind;
  const char* row;
  bool byEnter;  // else a double click
  Qt::Key findKey;
  bool findDialog;  // the three-field dialog, else the input box
};

class LocateTest : public ListsWindowTest, public ::testing::WithParamInterface<LocateCase> {};

// Locates in one window and finds in another, each newly opened on the same file, so that neither
// result carries marks, side or zoom left by the other.
TEST_P(LocateTest, MarksAndShowsTheRowAsItsFindDoes) {
  const LocateCase& c = GetParam();
  Shown located, found;
  {
    const auto form = ShowWindow(board.path);
    ListTab& tab = Open(*form, c.kind).Tab(c.kind);
    // Filtering first means the row's number in the table can differ from its number in the full
    // list. A locate that mixed up the two would mark another item, and the comparison would show
    // it.
    QTest::keyClicks(&tab.Filter(), c.row);
    const QModelIndex index = RowNamed(tab, c.row);
    if (c.byEnter) {
      // The click makes the row current, because Return acts on the current row.
      Click(tab.Table(), index);
      QTest::keyClick(&tab.Table(), Qt::Key_Return);
    } else {
      DoubleClick(*tab.Table().viewport(), Qt::LeftButton, tab.Table().visualRect(index).center());
    }
    located = ShownOf(*form);
  }
  {
    const auto form = ShowWindow(board.path);
    if (c.findDialog)
      AnswerDialog<QDialog>(c.row, Qt::Key_Escape);
    else
      AnswerDialog<QInputDialog>(c.row, Qt::Key_Return);
    PressKey(*form, c.findKey);
    found = ShownOf(*form);
  }
  EXPECT_EQ(located, found);
  // Six empty strings would mean that nothing was marked. Without this line a locate and a find
  // that both did nothing would count as equal.
  EXPECT_NE(located.marks, std::vector<std::string>(6));
}

// The four cases cover the three lists, both ways of locating, both kinds of find dialog, and
// nails of either side.
INSTANTIATE_TEST_SUITE_P(
    Rows, LocateTest,
    ::testing::Values(LocateCase{"PartOfTheBottom", ListKind::Parts, "R1", false, Qt::Key_C, false},
                      LocateCase{"Net", ListKind::Nets, "CLK", true, Qt::Key_N, false},
                      LocateCase{"NailOfTheBottom", ListKind::Nails, "3", false, Qt::Key_A, true},
                      LocateCase{"NailOfTheTop", ListKind::Nails, "2", true, Qt::Key_A, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A net is used because it marks items of both kinds and on both sides. The step must count all
// three of them, so the status has to contain " of 3" whichever item it stops at.
TEST_F(ListsWindowTest, TheStepKeysWalkThroughWhatALocateMarked) {
  const auto form = ShowWindow(board.path);
  ListTab& nets = Open(*form, ListKind::Nets).Tab(ListKind::Nets);
  Click(nets.Table(), RowNamed(nets, "CLK"));
  QTest::keyClick(&nets.Table(), Qt::Key_Return);  // U1.3, R1.2 and nail 4
  PressKey(*form, Qt::Key_PageDown);
  const std::string status = ShownOf(*form).status;
  EXPECT_NE(status.find(" of 3"), std::string::npos) << status;
}

TEST_F(ListsWindowTest, ANetsMembersAreListedAndLocated) {
  const auto form = ShowWindow(board.path);
  ListsWindow& lists = Open(*form, ListKind::Nets);
  Click(lists.Tab(ListKind::Nets).Table(), RowNamed(lists.Tab(ListKind::Nets), "GND"));
  // The caption counts the rows checked below: U1.1 and R1.1 are the pins, nails 1 and 3 the
  // nails. Pins come before nails, and a pin leaves its type and grid cells empty, which gives the
  // run of bars in its row.
  EXPECT_EQ(Control<QLabel>(lists, "lblMembers")->text(), "Net: GND  (2 pins, 2 nails)");
  QTableWidget& members = lists.Members().Table();
  std::vector<std::string> rows;
  for (int r = 0; r < members.rowCount(); ++r) {
    std::string row;
    for (int c = 0; c < members.columnCount(); ++c)
      row += (c ? "|" : "") + members.item(r, c)->text().toStdString();
    rows.push_back(row);
  }
  // Positions in the file's units, the unit named in the titles.
  EXPECT_EQ(rows, (std::vector<std::string>{"U1.1|pin|top|||10|10", "R1.1|pin|bottom|||60|30",
                                            "1|nail|top|Signal|A1|10|12",
                                            "3|nail|bottom|Signal|C3|60|32"}));
  EXPECT_EQ(members.model()->headerData(5, Qt::Horizontal).toString(), "X (file units)");
  // The unit is changed in the main window while the lists are open, and both the members table
  // and the Nails tab must follow without being opened again. Columns 5 and 6 hold X and Y.
  Control<QAction>(*form, "mnuViewUnitInch")->trigger();  // the titles follow the unit
  EXPECT_EQ(members.model()->headerData(6, Qt::Horizontal).toString(), "Y (in)");
  EXPECT_EQ(lists.Tab(ListKind::Nails).Table().model()->headerData(5, Qt::Horizontal).toString(),
            "X (in)");
  // Row 3 is nail 3 on the bottom, so locating it has to turn the view from the top. Row 1 is pin
  // R1.1, whose status is written in the form used for pins.
  Click(members, members.model()->index(3, 0));
  QTest::keyClick(&members, Qt::Key_Return);
  EXPECT_EQ(ShownOf(*form).status, "Nail:3 Net:GND Type:Signal  Grid:C3");
  EXPECT_FALSE(form->GetViewer().view.ShowTop);
  Click(members, members.model()->index(1, 0));
  QTest::keyClick(&members, Qt::Key_Return);
  EXPECT_EQ(ShownOf(*form).status, "Part:R1 Number:1 Name:1  Net:GND");
}

TEST_F(ListsWindowTest, AClickOnTheBoardSelectsWhatItIdentifies) {
  const auto form = ShowWindow(board.path);
  Viewer& v = form->GetViewer();
  ListsWindow& lists = Open(*form, ListKind::Nails);
  auto* canvas = Control<BoardCanvas>(*form, "Picture1");
  // The record's place is in twips and the mouse needs pixels: 1500 twips at 15 to the pixel is
  // pixel 100. The zoom comes first and is made about the same point, which must stay where it is,
  // since the click uses the coordinates taken before the zoom.
  const auto clickOn = [&](double x, double y) {
    ZoomAt(v, 32, static_cast<float>(x), static_cast<float>(y));
    QTest::mouseClick(canvas, Qt::LeftButton, {},
                      QPoint(static_cast<int>(std::lround(x / kTwipsPerPixel)),
                             static_cast<int>(std::lround(y / kTwipsPerPixel))));
    // Runs the events still waiting after the click, so that a selection passed on through the
    // event queue has reached the lists before it is checked.
    QCoreApplication::processEvents();
  };
  const NailRecord& nail = v.board.TopNails[1];  // nail 2, net +3V3
  clickOn(nail.X, nail.Y);
  ListTab& nails = lists.Tab(ListKind::Nails);
  // CurrentListRow can be empty, so this ASSERT ends the test before the next line would use a row
  // that is not there.
  ASSERT_TRUE(nails.CurrentListRow());
  EXPECT_EQ(nails.List()->Name(*nails.CurrentListRow()), "2");
  EXPECT_EQ(Control<QLabel>(lists, "lblMembers")->text(), "Net: +3V3  (2 pins, 1 nail)");

  lists.Tabs().setCurrentWidget(&lists.Tab(ListKind::Nets));
  ListTab& nets = lists.Tab(ListKind::Nets);
  // On the Nets tab the same click has to select the nail's net and not the nail: what is selected
  // depends on the tab shown.
  clickOn(nail.X, nail.Y);  // the same nail again: the marks stay, the click still counts
  ASSERT_TRUE(nets.CurrentListRow());
  EXPECT_EQ(nets.List()->Name(*nets.CurrentListRow()), "+3V3");

  const PinRecord& pin = v.board.TopPins[2];  // U1.3 on CLK
  // The pin is picked by its index, so its net is confirmed first. Should the small board change,
  // the test stops here and not at a puzzling selection.
  ASSERT_EQ(pin.Net, "CLK");
  clickOn(pin.X, pin.Y);
  ASSERT_TRUE(nets.CurrentListRow());
  EXPECT_EQ(nets.List()->Name(*nets.CurrentListRow()), "CLK");
}

// With both sides shown a click in either pane selects the row a click on that mark selects
// with its side shown alone: the right pane's marks are the other side's, mirrored in it.
TEST_F(ListsWindowTest, AClickInEitherPaneOfBothSidesSelectsWhatItIdentifies) {
  const auto form = ShowWindow(board.path);
  Viewer& v = form->GetViewer();
  ListsWindow& lists = Open(*form, ListKind::Nails);
  auto* canvas = Control<BoardCanvas>(*form, "Picture1");
  PressKey(*form, Qt::Key_S);
  ASSERT_EQ(v.sides.view, SideView::BothSides);
  const int columns = canvas->Surface().PixelSize().width();
  // The two panes share the width less two columns between them. A canvas 802 pixels wide has
  // panes of 400, and the right one starts at column 402.
  const int pane = (columns - 2) / 2;
  // Zooms from the fit about the record's place in the pane's frame, and clicks it in its
  // pane.
  const auto clickOn = [&](const double& x, const double& y, bool rightPane) {
    PressKey(*form, Qt::Key_Z);
    ZoomAt(v, 32, static_cast<float>(x), static_cast<float>(y));
    // The right pane is mirrored, so x is measured back from its far edge. With panes of 400
    // pixels in a canvas of 802, x = 1500 twips is column 100 on the left, and on the right 402 +
    // (6000 - 1500) / 15 = 702.
    const int column =
        rightPane ? columns - pane +
                        static_cast<int>(std::floor((pane * kTwipsPerPixel - x) / kTwipsPerPixel))
                  : static_cast<int>(std::floor(x / kTwipsPerPixel));
    QTest::mouseClick(canvas, Qt::LeftButton, {},
                      QPoint(column, static_cast<int>(std::floor(y / kTwipsPerPixel))));
    QCoreApplication::processEvents();
  };
  ListTab& nails = lists.Tab(ListKind::Nails);
  // Gives "none" when no row is current, so a click that selected nothing fails as a plain text
  // comparison and the remaining steps still run.
  const auto selected = [](ListTab& tab) {
    return tab.CurrentListRow() ? tab.List()->Name(*tab.CurrentListRow()) : std::string("none");
  };
  struct Step {
    const char* what;
    bool keyS;    // Space first: the panes swap
    bool bottom;  // the record's side
    size_t index;
    bool rightPane;  // where it is clicked
    const char* row;
    const char* members;
  };
  // The order matters, since a turn lasts into the steps after it. The top starts on the left; the
  // third step turns the panes, so top nail 1 is then on the right, and the fourth finds bottom
  // nail 4 on the left with no key of its own.
  const Step steps[] = {
      {"bottom nail 3, right", false, true, 0, true, "3", "Net: GND  (2 pins, 2 nails)"},
      {"top nail 2, left", false, false, 1, false, "2", "Net: +3V3  (2 pins, 1 nail)"},
      {"top nail 1, right after a turn", true, false, 0, true, "1", "Net: GND  (2 pins, 2 nails)"},
      {"bottom nail 4, left after a turn", false, true, 1, false, "4",
       "Net: CLK  (2 pins, 1 nail)"},
  };
  for (const Step& step : steps) {
    if (step.keyS) PressKey(*form, Qt::Key_Space);
    const NailRecord& nail =
        step.bottom ? v.board.BottomNails[step.index] : v.board.TopNails[step.index];
    clickOn(nail.X, nail.Y, step.rightPane);
    EXPECT_EQ(selected(nails), step.row) << step.what;
    EXPECT_EQ(Control<QLabel>(lists, "lblMembers")->text().toStdString(), step.members)
        << step.what;
  }
  // A pin in the right pane selects its part's row, as on its side alone.
  lists.Tabs().setCurrentWidget(&lists.Tab(ListKind::Parts));
  // One more Space undoes the turn made in the third step. R1 is a bottom part, so its pin has to
  // be clicked in the right pane again.
  PressKey(*form, Qt::Key_Space);  // the top on the left again
  ASSERT_TRUE(v.view.ShowTop);
  const PinRecord& r1 = v.board.BottomPins[0];
  ASSERT_EQ(r1.Part, "R1");
  clickOn(r1.X, r1.Y, true);
  EXPECT_EQ(selected(lists.Tab(ListKind::Parts)), "R1");
}

TEST_F(ListsWindowTest, ExportWritesTheRowsAsFilteredAndSorted) {
  const auto form = ShowWindow(board.path);
  ListsWindow& lists = Open(*form, ListKind::Parts);
  const std::string path = board.dir.File("parts.csv");
  QString suggested;
  // This hook supplies the path to write and receives the suggested name, which is kept for the
  // check further down.
  lists.chooseExportFile = [&](const QString& name) {
    suggested = name;
    return path;
  };
  ListTab& parts = lists.Tab(ListKind::Parts);
  // J1, R1 and U1 all contain a 1, so all three rows stay. The click on the first column's header
  // then has them written by name.
  QTest::keyClicks(&parts.Filter(), "1");
  QHeaderView& header = *parts.Table().horizontalHeader();
  QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                    QPoint(header.sectionViewportPosition(0) + 5, header.height() / 2));
  QTest::mouseClick(Control<QPushButton>(lists, "cmdExportParts"), Qt::LeftButton);
  // The corners lie slightly outside the part's pins: R1 has pins at x 60 and 70, and its box runs
  // from 60 - 0.008462 to 70 + 0.008462. They are in the file's units, not in canvas coordinates.
  EXPECT_EQ(ReadFile(path),
            "Part,Side,Pins,Pins with nail,X1,Y1,X2,Y2\n"
            "J1,top,1,1,89.991538,39.991538,90.008462,40.008462\n"
            "R1,bottom,2,2,59.991538,29.991538,70.008462,30.008462\n"
            "U1,top,3,3,9.991538,9.991538,20.008462,20.008462\n");
  // In the board's folder, named after the board, its side and the date.
  EXPECT_EQ(QDir::toNativeSeparators(suggested).toStdString(),
            board.dir.File("board-top-" + QDate::currentDate().toString(Qt::ISODate).toStdString() +
                           "-parts.csv"));

  Open(*form, ListKind::Nets);
  Click(lists.Tab(ListKind::Nets).Table(), RowNamed(lists.Tab(ListKind::Nets), "CLK"));
  const std::string net = board.dir.File("net.csv");
  lists.chooseExportFile = [&](const QString&) { return net; };
  QTest::mouseClick(Control<QPushButton>(lists, "cmdExportMembers"), Qt::LeftButton);
  // The export of the members follows the net chosen in the table. Cells without text, as the type
  // and grid of a pin, are written as a pair of quotes.
  EXPECT_EQ(ReadFile(net),
            "Item,Kind,Side,Type,Grid,X,Y\nU1.3,pin,top,\"\",\"\",20,20\n"
            "R1.2,pin,bottom,\"\",\"\",70,30\n4,nail,bottom,Signal,D4,70,33\n");
}

TEST_F(ListsWindowTest, TheReportTabLocatesANailPairBetweenItsNails) {
  const auto form = ShowWindow(board.path);
  PressKey(*form, Qt::Key_Equal);  // a zoom first: distances stay in the file's units
  PressKey(*form, Qt::Key_L);
  ListsWindow& lists = form->Lists();
  lists.Tabs().setCurrentWidget(&lists.Report());
  // Polls while running the event loop, which a plain loop would not do, so a result handed over
  // through the event queue can arrive.
  QTRY_VERIFY(!lists.Report().Searching());  // the pairs are looked for on a thread
  EXPECT_NE(Control<QLabel>(lists, "lblSummary")
                ->text()
                .toStdString()
                .find("Nodal access: 100.0 % (3 of 3 nets of two or more pins)"),
            std::string::npos);
  // The list is chosen by its place in the box, because its caption changes with the spacing and
  // the count. The caption check confirms that place 5 holds the pairs: one pair on each side
  // makes 2.
  lists.Report().ListChoice().setCurrentIndex(5);
  EXPECT_EQ(lists.Report().ListChoice().currentText(), "Nail pairs, the closest of each side (2)");
  QTableWidget& table = lists.Report().Table();
  EXPECT_EQ(table.horizontalHeaderItem(3)->text(), "Distance (file units)");
  EXPECT_EQ(Control<QLabel>(lists, "lblSpacingUnit")->text(), "file units");
  // Nails 3 and 4 stand at 60,32 and 70,33, so the distance is the root of 10 * 10 + 1 * 1 = 101,
  // or 10.04987562. The zoom made at the start must not change it.
  EXPECT_EQ(table.item(0, 3)->text(), "10.0498756");
  Click(table, table.model()->index(0, 0));
  QTest::keyClick(&table, Qt::Key_Return);
  const Viewer& v = form->GetViewer();
  EXPECT_EQ(v.marks.BottomNailHighlights, " 0 1");
  // The pair is marked in two colours: nail 3, the one the status describes, differs from its
  // partner, nail 4.
  EXPECT_EQ(v.board.BottomNails[0].Colour, 10);
  EXPECT_EQ(v.board.BottomNails[1].Colour, 13);
  EXPECT_FALSE(v.view.ShowTop);
  EXPECT_EQ(v.view.BoardScale, 4000);
  // The records hold their places on the canvas after the locate, so the middle of the two nails
  // can be compared directly with the middle of the picture. The small tolerance allows for
  // rounding.
  const double midX = (v.board.BottomNails[0].X + v.board.BottomNails[1].X) / 2;
  const double midY = (v.board.BottomNails[0].Y + v.board.BottomNails[1].Y) / 2;
  EXPECT_NEAR(midX, v.Picture1.Width() / 2, 0.05);
  EXPECT_NEAR(midY, v.Picture1.Height() / 2, 0.05);
  EXPECT_EQ(ShownOf(*form).status, "Nail:3 Net:GND Type:Signal  Grid:C3");

  auto* spacing = Control<QLineEdit>(lists, "txtSpacing");
  // The distance as printed is a little less than the real one, 10.04987562, so typing it back
  // finds no pair. One more in the last digit, 10.0498757, lies above it and finds the bottom
  // pair; the top pair is farther apart and stays out.
  QTest::keyClicks(spacing, "10.0498756");
  QTest::keyClick(spacing, Qt::Key_Return);
  // The wait relies on Return having begun the search before keyClick comes back. Otherwise it
  // could pass at once and the old caption would be read.
  QTRY_VERIFY(!lists.Report().Searching());
  EXPECT_EQ(lists.Report().ListChoice().currentText(), "Nail pairs closer than 10.0498756 (0)");
  spacing->clear();
  QTest::keyClicks(spacing, "10.0498757");
  QTest::keyClick(spacing, Qt::Key_Return);
  QTRY_VERIFY(!lists.Report().Searching());
  EXPECT_EQ(lists.Report().ListChoice().currentText(), "Nail pairs closer than 10.0498757 (1)");
  const std::string path = board.dir.File("pairs.csv");
  lists.chooseExportFile = [&](const QString&) { return path; };
  QTest::mouseClick(Control<QPushButton>(lists, "cmdExportReport"), Qt::LeftButton);
  EXPECT_EQ(ReadFile(path), "side,nailA,nailB,distance,netA,netB\nbottom,3,4,10.0498756,GND,CLK\n");
}

// A spacing wider than the board counts every pair and lists the nearest of each side
// only: 2,000 top nails make 1,999,000 pairs, of which 5,000 are listed. The search runs
// on a thread of its own, and the window keeps the list shown while it runs.
TEST_F(ListsWindowTest, AWideSpacingCountsEveryPairAndListsTheNearest) {
  Tables tables = SmallBoard();
  // The board has two top nails, so 1,998 more make 2,000. They stand in rows of 90, one unit
  // apart along a row and two between rows. Each is made as a table of one row, of which the row
  // is taken.
  for (int i = 0; i < 1998; ++i)
    tables[2].rows.push_back(NailTable({{1.0 + (i % 90), 1.0 + (i / 90) * 2.0,
                                         "x" + std::to_string(i), "Signal", "Z1", "GND", "(T)"}})
                                 .rows[0]);
  const auto form = ShowWindow(WriteBoard(board.dir, tables, "wide.ovd"));
  PressKey(*form, Qt::Key_L);
  ListsWindow& lists = form->Lists();
  lists.Tabs().setCurrentWidget(&lists.Report());
  QTRY_VERIFY(!lists.Report().Searching());
  lists.Report().ListChoice().setCurrentIndex(5);
  auto* spacing = Control<QLineEdit>(lists, "txtSpacing");
  QTest::keyClicks(spacing, "1e9");
  QTest::keyClick(spacing, Qt::Key_Return);
  QTRY_VERIFY(!lists.Report().Searching());
  // The limit applies to each side: 5,000 of the top's 2,000 * 1,999 / 2 = 1,999,000 pairs and the
  // single bottom pair make 5,001 rows. The note and the summary still give the full count.
  EXPECT_EQ(lists.Report().ListChoice().currentText(), "Nail pairs closer than 1e+09 (5001)");
  EXPECT_EQ(lists.Report().Table().rowCount(), 5001);
  EXPECT_EQ(Control<QLabel>(lists, "lblReportNote")->text(),
            "Showing the closest 5,001 of 1,999,001 pairs (top 1,999,000, bottom 1): at most "
            "5,000 of each side, the nearest.");
  EXPECT_NE(
      Control<QLabel>(lists, "lblSummary")
          ->text()
          .toStdString()
          .find("Nail pairs closer than 1e+09 file units: 1,999,001 (top 1,999,000, bottom 1)"),
      std::string::npos);
  // What is not a positive finite distance asks for the closest pairs.
  for (const char* typed : {"inf", "nan", "-5", "0", "5 mm", "1e999"}) {
    spacing->clear();
    QTest::keyClicks(spacing, typed);
    QTest::keyClick(spacing, Qt::Key_Return);
    QTRY_VERIFY(!lists.Report().Searching());
    EXPECT_EQ(lists.Report().ListChoice().currentText(),
              "Nail pairs, the closest of each side (21)")
        << typed;
  }
}

// The pins without a net are a row of the Nets list that is not a net: left out of its
// count, and a double click on it marks nothing.
TEST_F(ListsWindowTest, TheRowOfNoNetIsNotANet) {
  Tables tables = SmallBoard();
  // Column 6 of the pin table is the net. One pin gets a null and the other an empty string, and
  // both count as having no net.
  tables[1].rows[0][6] = Null{}, tables[1].rows[1][6] = std::string();
  const auto form = ShowWindow(WriteBoard(board.dir, tables, "nonet.ovd"));
  ListTab& tab = Open(*form, ListKind::Nets).Tab(ListKind::Nets);
  const int rows = tab.Table().model()->rowCount();
  // The model has one row more than there are nets, so both numbers in the label are one less than
  // its row count.
  EXPECT_EQ(Control<QLabel>(form->Lists(), "lblCountNets")->text().toStdString(),
            CountOfText(rows - 1, rows - 1));
  const Shown before = ShownOf(*form);
  const QModelIndex index = RowNamed(tab, "(no net)");
  DoubleClick(*tab.Table().viewport(), Qt::LeftButton, tab.Table().visualRect(index).center());
  EXPECT_EQ(ShownOf(*form), before);
}

TEST_F(ListsWindowTest, AnExportThatCannotBeWrittenSaysWhy) {
  // The test needs a device that refuses every write as full, and is skipped where the system has
  // none.
  ORVANE_SKIP_WITHOUT_FULL_DEVICE();
  const auto form = ShowWindow(board.path);
  PressKey(*form, Qt::Key_L);
  ListsWindow& lists = form->Lists();
  lists.chooseExportFile = [](const QString&) { return kFullDevice; };
  QString message;
  // Set up before the click, since the message box is modal and the click does not return until it
  // is closed. Accepting the box lets the test go on.
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    message = box.text();
    box.accept();
  });
  QTest::mouseClick(Control<QPushButton>(lists, "cmdExportParts"), Qt::LeftButton);
  EXPECT_EQ(message.toStdString(),
            "Cannot write the file " + kFullDevice + ": No space left on device");
}

TEST_F(ListsWindowTest, TheWorkListMarksEveryKindOfTermInItsColour) {
  const auto form = ShowWindow(board.path);
  ListsWindow& lists = form->Lists();
  PressKey(*form, Qt::Key_L);
  lists.Tabs().setCurrentWidget(&lists.WorkList());
  auto* text = Control<QPlainTextEdit>(lists, "txtTerms");
  // The terms are parted by a comma, a semicolon, spaces and a line end, and r1.2 is typed in
  // small letters: it is found all the same, and the row keeps the spelling typed.
  QTest::keyClicks(text, "3, r1.2; CLK");
  QTest::keyClick(text, Qt::Key_Return);
  QTest::keyClicks(text, "nothing");
  EXPECT_EQ(Control<QLabel>(lists, "lblWorkCount")->text(), "3 of 4 found");
  EXPECT_EQ(WorkRows(lists), (std::vector<std::string>{"3|nail|1", "r1.2|pin|1", "CLK|net|3",
                                                       "nothing|not found|0"}));
  QTest::mouseClick(Control<QPushButton>(lists, "cmdMarkAll"), Qt::LeftButton);
  const Viewer& v = form->GetViewer();
  // The items on the bottom are named because the top is shown. CLK adds nail 4 to the list but
  // not R1.2 a second time, although the net holds that pin too and the term r1.2 has named it
  // already.
  EXPECT_EQ(
      ShownOf(*form).status,
      "Work list: 3 of 4 terms marked | 3 found on the side not shown: nail 3, nail 4, pin R1.2");
  EXPECT_EQ(v.board.BottomNails[0].Colour, 13);  // nail 3: the nails' colour
  EXPECT_EQ(v.board.BottomNails[1].Colour, 12);  // nail 4, on CLK: the nets' colour
  EXPECT_EQ(v.board.TopPins[2].Colour, 12);      // U1.3 on CLK
  EXPECT_EQ(v.marks.TopNailHighlights, "");
  // Nail 3 is index 0 and nail 4 index 1 of the bottom nails, each written after a space. No top
  // nail is marked, as the only item of the terms on that side is pin U1.3.
  EXPECT_EQ(v.marks.BottomNailHighlights, " 0 1");

  const std::string path = board.dir.File("work.csv");
  lists.chooseExportFile = [&](const QString&) { return path; };
  QTest::mouseClick(Control<QPushButton>(lists, "cmdExportWork"), Qt::LeftButton);
  EXPECT_EQ(ReadFile(path),
            "Term,Taken as,Items\n3,nail,1\nr1.2,pin,1\nCLK,net,3\nnothing,not found,0\n");

  const std::string terms = board.dir.File("terms.txt");
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // button reads it.
  std::ofstream(terms) << "u1\n";
  lists.WorkList().chooseTermsFile = [&] { return terms; };
  QTest::mouseClick(Control<QPushButton>(lists, "cmdOpenTerms"), Qt::LeftButton);
  // The file's text replaces the four terms typed before and is not added to them, so one term is
  // left.
  EXPECT_EQ(Control<QLabel>(lists, "lblWorkCount")->text(), "1 of 1 found");
  EXPECT_EQ(WorkRows(lists), (std::vector<std::string>{"u1|part|1"}));
}

// A keystroke changes only the row of the term it changes; the others keep their choice.
TEST_F(ListsWindowTest, AKeystrokeResolvesOnlyTheTermItChanges) {
  const auto form = ShowWindow(board.path);
  ListsWindow& lists = form->Lists();
  PressKey(*form, Qt::Key_L);
  lists.Tabs().setCurrentWidget(&lists.WorkList());
  auto* text = Control<QPlainTextEdit>(lists, "txtTerms");
  QTest::keyClicks(text, "3 CLK u1.");
  QAbstractItemModel& model = *lists.WorkList().Table().model();
  // The spies are attached after the first terms are typed, so they count only what the single key
  // below causes.
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  QTest::keyClicks(text, "2");
  EXPECT_EQ(WorkRows(lists), (std::vector<std::string>{"3|nail|1", "CLK|net|3", "u1.2|pin|1"}));
  EXPECT_EQ(reset.count(), 0);
  EXPECT_EQ(inserted.count(), 0);
  // The completed term u1.2 is the third, so one change signal must cover row 2 and no other. A
  // reset or an insertion would mean that the rows of 3 and CLK were built anew.
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed[0][0].toModelIndex().row(), 2);
  EXPECT_EQ(changed[0][1].toModelIndex().row(), 2);
}

#ifndef _WIN32  // a pipe and a device by their POSIX names
// A file that is no plain text file is refused with the reason; the typed text stays.
TEST_F(ListsWindowTest, OpeningTermsFromAFileThatIsNoTextSaysWhyAndKeepsTheText) {
  const auto form = ShowWindow(board.path);
  ListsWindow& lists = form->Lists();
  PressKey(*form, Qt::Key_L);
  lists.Tabs().setCurrentWidget(&lists.WorkList());
  auto* text = Control<QPlainTextEdit>(lists, "txtTerms");
  QTest::keyClicks(text, "CLK");
  const std::string fifo = board.dir.File("pipe");
  // Opening a pipe for reading waits until something writes to it, and nothing does here. A tab
  // that opened the file before looking at its kind would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string binary = board.dir.File("board-copy.bin");
  // The length is given because the text holds a null byte, at which a plain C string would end
  // after U1.
  std::ofstream(binary, std::ios::binary) << std::string("U1\0\x01\x02", 5);
  struct Case {
    std::string path, why;
  };
  const Case cases[] = {
      {fifo, "it is a pipe, not a plain file"},
      {board.dir.File(""), "it is a folder"},
      {binary, "it holds binary data, not text"},
      {board.dir.File("missing.txt"), "No such file or directory"},
      {"/dev/zero", "it is a device, not a plain file"},
  };
  std::string said;
  // The reason is caught in a string. It is emptied before each file, so a message left from the
  // case before cannot pass for the next one.
  lists.WorkList().showError = [&](const std::string& message) { said = message; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    said.clear();
    lists.WorkList().chooseTermsFile = [&] { return c.path; };
    QTest::mouseClick(Control<QPushButton>(lists, "cmdOpenTerms"), Qt::LeftButton);
    EXPECT_NE(said.find("Cannot read the file " + c.path + ": " + c.why), std::string::npos)
        << said;
    EXPECT_EQ(text->toPlainText(), "CLK");
    EXPECT_EQ(WorkRows(lists), (std::vector<std::string>{"CLK|net|3"}));
  }
}
#endif

// A list long enough to be resolved apart: the busy bar runs, and the rows come when the
// work is done, the text typed meanwhile included.
TEST_F(ListsWindowTest, ALongListIsResolvedApartWithABusyBar) {
  const auto form = ShowWindow(board.path);
  ListsWindow& lists = form->Lists();
  PressKey(*form, Qt::Key_L);
  lists.Tabs().setCurrentWidget(&lists.WorkList());
  auto* text = Control<QPlainTextEdit>(lists, "txtTerms");
  std::string terms;
  while (terms.size() < WorkListTab::kBackgroundFrom) terms += "3 r1.2 CLK nothing\n";
  // The whole text is set in one step, so the list is long at once and does not grow key by key.
  // Busy must be true as soon as the call returns.
  text->setPlainText(QString::fromStdString(terms));
  EXPECT_TRUE(lists.WorkList().Busy());
  EXPECT_TRUE(Control<QProgressBar>(lists, "barWorkBusy")->isVisible());
  text->moveCursor(QTextCursor::End);
  QTest::keyClicks(text, "u1");  // waits for the work under way
  QTRY_VERIFY_WITH_TIMEOUT(!lists.WorkList().Busy(), 20000);
  EXPECT_FALSE(Control<QProgressBar>(lists, "barWorkBusy")->isVisible());
  // Each line has 19 characters, its line end included, and four terms of which three are found.
  // The u1 typed on the last line adds one more to both numbers: 10 lines would read "31 of 41
  // found".
  const size_t lines = terms.size() / 19;
  ASSERT_EQ(lists.WorkList().Terms().size(), lines * 4 + 1);
  EXPECT_EQ(lists.WorkList().Terms().back().term, "u1");
  EXPECT_EQ(lists.WorkList().Terms().back().kind, TermKind::Part);
  EXPECT_EQ(Control<QLabel>(lists, "lblWorkCount")->text().toStdString(),
            std::to_string(lines * 3 + 1) + " of " + std::to_string(lines * 4 + 1) + " found");
}

// The widget's own area in screen coordinates, without a window frame, so that it can be compared
// with the frame geometry of another window.
QRect OnScreen(const QWidget& widget) {
  return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// A main window that fills the screen gets the lists over the right of its canvas, clear
// of its menu, its controls and its navigator; one that leaves room gets them beside it.
// The members pane shows eight rows at least either way.
TEST_F(ListsWindowTest, OpensBesideTheMainWindowClearOfItsMenuAndNavigator) {
  const auto expectEightRows = [](ListsWindow& lists) {
    const QTableWidget& members = lists.Members().Table();
    // The pane is measured against the default row height and not by counting rows, because no net
    // is chosen and the table has none to count.
    EXPECT_GE(members.viewport()->height(), 8 * members.verticalHeader()->defaultSectionSize());
  };
  {
    const auto form = ShowWindow(board.path);
    const QWidget* navigator = Control<QWidget>(*form, "picNavigate");
    ASSERT_TRUE(navigator->isVisible());
    PressKey(*form, Qt::Key_L);
    ListsWindow& lists = form->Lists();
    const QRect placed = lists.frameGeometry();
    EXPECT_TRUE(form->screen()->availableGeometry().contains(placed)) << placed.x();
    EXPECT_FALSE(placed.intersects(OnScreen(*form->menuBar())));
    EXPECT_FALSE(placed.intersects(OnScreen(*navigator)));
    EXPECT_GE(placed.top(), OnScreen(*Control<QWidget>(*form, "Picture1")).top());
    EXPECT_GE(placed.width(), lists.minimumSizeHint().width());
    expectEightRows(lists);
    // Closed and opened again, it stays where it was.
    lists.move(placed.topLeft() + QPoint(-20, 10));
    const QPoint moved = lists.pos();
    QTest::keyClick(&lists, Qt::Key_Escape);
    PressKey(*form, Qt::Key_L);
    EXPECT_EQ(lists.pos(), moved);
  }
  const auto form = ShowWindow(board.path);
  const QRect screen = form->screen()->availableGeometry();
  form->showNormal();
  // A quarter of the screen's width, set at its left edge, leaves three quarters free on the right
  // for the lists.
  form->setGeometry(QRect(screen.topLeft(), QSize(screen.width() / 4, screen.height() * 3 / 4)));
  PressKey(*form, Qt::Key_L);
  const QRect placed = form->Lists().frameGeometry();
  // The right edge of a QRect is its last pixel column inside, so a greater left edge means that
  // the two frames share no column.
  EXPECT_GT(placed.left(), form->frameGeometry().right());
  EXPECT_TRUE(screen.contains(placed));
  expectEightRows(form->Lists());
}

// The members' counts read in words, one or many.
TEST_F(ListsWindowTest, TheMembersCountsSayPinAndNailOrPinsAndNails) {
  // Each net has its own pair of counts: ONE has one of each, MANY three pins and two nails, NONE
  // a nail but no pin. Zero takes the plural, as in "0 pins", and the two words are chosen
  // independently.
  const Tables tables{LayoutTable({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}),
                      PinTable({{10, 10, 1, "1", "U1", 1, "ONE", "(T)"},
                                {20, 10, 2, "2", "U1", 1, "MANY", "(T)"},
                                {30, 10, 3, "3", "U1", 1, "MANY", "(T)"},
                                {40, 10, 4, "4", "U1", 1, "MANY", "(T)"},
                                {60, 30, 1, "1", "R1", 2, "BACK", "(B)"}}),
                      NailTable({{10, 12, "1", "Signal", "A1", "ONE", "(T)"},
                                 {20, 12, "2", "Signal", "A2", "MANY", "(T)"},
                                 {30, 12, "3", "Signal", "A3", "MANY", "(T)"},
                                 {60, 12, "4", "Signal", "A4", "NONE", "(T)"},
                                 {60, 32, "5", "Signal", "A5", "BACK", "(B)"}})};
  const auto form = ShowWindow(WriteBoard(board.dir, tables, "counts.ovd"));
  ListsWindow& lists = Open(*form, ListKind::Nets);
  const struct {
    const char* net;
    const char* caption;
  } cases[] = {{"ONE", "Net: ONE  (1 pin, 1 nail)"},
               {"MANY", "Net: MANY  (3 pins, 2 nails)"},
               {"NONE", "Net: NONE  (0 pins, 1 nail)"}};
  for (const auto& c : cases) {
    Click(lists.Tab(ListKind::Nets).Table(), RowNamed(lists.Tab(ListKind::Nets), c.net));
    EXPECT_EQ(Control<QLabel>(lists, "lblMembers")->text(), c.caption);
  }
}

// The Nails filter finds a nail by its name, net, type or grid, as typed.
TEST_F(ListsWindowTest, TheNailsFilterLooksAtNameNetTypeAndGrid) {
  const auto form = ShowWindow(board.path);
  ListsWindow& lists = Open(*form, ListKind::Nails);
  auto* filter = Control<QLineEdit>(lists, "txtFilterNails");
  // "3" finds nail 3 by its name and nail 2 by its net +3V3. "gnd" and "d4" show that case does
  // not matter, and "+3v" that the plus is taken as a character and not as a pattern.
  const struct {
    const char* typed;
    const char* count;
  } cases[] = {{"3", "2 of 4"},   {"gnd", "2 of 4"},    {"power", "1 of 4"},  {"d4", "1 of 4"},
               {"+3v", "1 of 4"}, {"signal", "3 of 4"}, {"nothing", "0 of 4"}};
  for (const auto& c : cases) {
    // Emptied first, since keyClicks adds to what the box holds and the second case would
    // otherwise look for "3gnd".
    filter->clear();
    QTest::keyClicks(filter, c.typed);
    EXPECT_EQ(Control<QLabel>(lists, "lblCountNails")->text(), c.count) << c.typed;
  }
}

TEST_F(ListsWindowTest, ANewBoardRefreshesTheOpenWindow) {
  const auto form = ShowWindow(board.path);
  ListsWindow& lists = Open(*form, ListKind::Nails);
  Tables bigger = SmallBoard();
  // The added row is an exact copy of the first nail, and it is still counted: equal nails are not
  // merged, so 4 becomes 5.
  bigger[2].rows.push_back(bigger[2].rows.front());
  form->OpenFile(WriteBoard(board.dir, bigger, "bigger.ovd"));
  // The lists reference taken before the new file was opened is used again, so the same window has
  // to be filled anew and not replaced.
  EXPECT_EQ(Control<QLabel>(lists, "lblCountNails")->text(), "5 of 5");
  EXPECT_EQ(Control<QLabel>(lists, "lblMembers")->text(), "Net: none chosen");
}

}  // namespace
}  // namespace orvane::test
