// The probe checks in the lists window's Report tab, in the real main window on a board
// with planted findings: each list chosen and its rows located by real events, the
// keep-out fields with their units and defaults, the unit given by the window.

#include <gtest/gtest.h>

#include <QAction>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "qt/AppTestSupport.h"
#include "qt/DialogMemory.h"
#include "qt/lists/ListsWindow.h"
#include "support/PictureFiles.h"

namespace orvane::test {
namespace {

// P1 0.3 from U1.2 of another net; E1 0.04 from the left edge; W1 on the bottom where C
// has top pins only.
std::string PlantedBoard(const TempDir& dir) {
  return WriteBoard(dir, {LayoutTable({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}}),
                          PinTable({{10, 10, 1, "1", "U1", 1, "A", "(T)"},
                                    {20, 10, 2, "2", "U1", 1, "B", "(T)"},
                                    {30, 10, 3, "3", "U1", 1, "C", "(T)"},
                                    {60, 30, 1, "1", "R1", 2, "D", "(B)"}}),
                          NailTable({{20, 10.3, "P1", "Signal", "G1", "A", "(T)"},
                                     {0.04, 25, "E1", "Signal", "G2", "B", "(T)"},
                                     {80, 40, "W1", "Signal", "G6", "C", "(B)"}})});
}

// Chooses the list whose title starts with title; its rows are then in the table.
void ChooseList(ReportTab& tab, const QString& title) {
  QComboBox& choice = tab.ListChoice();
  for (int k = 0; k < choice.count(); ++k) {
    if (choice.itemText(k).startsWith(title)) {
      choice.setCurrentIndex(k);
      return;
    }
  }
  ADD_FAILURE() << "no list " << title.toStdString();
}

void EnterText(QLineEdit& field, const QString& text) {
  field.clear();
  QTest::keyClicks(&field, text);
  QTest::keyClick(&field, Qt::Key_Return);
}

class ReportProbesTabTest : public ::testing::Test {
 protected:
  ReportTab& OpenReport(MainWindow& form) {
    PressKey(form, Qt::Key_L);
    ListsWindow& lists = form.Lists();
    lists.Tabs().setCurrentWidget(&lists.Report());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lists.Report().Searching(); }, 5000));
    return lists.Report();
  }

  TempDir dir;
  std::string path = PlantedBoard(dir);
};

TEST_F(ReportProbesTabTest, AKeepOutTypedFindsTheNailAndADoubleClickLocatesIt) {
  const auto form = ShowWindow(path);
  ReportTab& tab = OpenReport(*form);
  auto* pin = Control<QLineEdit>(tab, "txtKeepOutPin");
  EXPECT_EQ(pin->placeholderText(), "none (15 mil needs the unit)");
  EXPECT_EQ(Control<QLabel>(tab, "lblReportUnit")->text(), "Unit: not chosen");
  ChooseList(tab, "Nails near a pin of another net");
  EXPECT_EQ(tab.Table().rowCount(), 0);
  EnterText(*pin, "0.5");
  QTRY_VERIFY(!tab.Searching());
  ChooseList(tab, "Nails near a pin of another net (1)");
  QTableWidget& table = tab.Table();
  ASSERT_EQ(table.rowCount(), 1);
  EXPECT_EQ(table.item(0, 0)->text(), "P1");
  EXPECT_EQ(table.item(0, 3)->text(), "U1.2");
  EXPECT_EQ(table.item(0, 5)->text(), "0.3");
  EXPECT_EQ(table.item(0, 6)->text(), "file units");
  const QRect cell = table.visualItemRect(table.item(0, 0));
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(form->GetViewer().marks.TopNailHighlights, " 0");
}

TEST_F(ReportProbesTabTest, TheSidesListsLocateTheirNailsAndNets) {
  const auto form = ShowWindow(path);
  ReportTab& tab = OpenReport(*form);
  ChooseList(tab, "Nails on a side no pin of their net is on (1)");
  QTableWidget& table = tab.Table();
  ASSERT_EQ(table.rowCount(), 1);
  EXPECT_EQ(table.item(0, 0)->text(), "W1");
  table.setCurrentCell(0, 0);
  QTest::keyClick(&table, Qt::Key_Return);
  const Viewer& v = form->GetViewer();
  EXPECT_EQ(v.marks.BottomNailHighlights, " 0");
  EXPECT_FALSE(v.view.ShowTop);  // turned to the nail's side
  ChooseList(tab, "Nails near or outside the outline (0)");
}

TEST_F(ReportProbesTabTest, AGivenUnitBringsTheClassesAndTheDefaults) {
  const auto form = ShowWindow(path);
  ReportTab& tab = OpenReport(*form);
  ChooseList(tab, "Probe classes");
  EXPECT_EQ(Control<QLabel>(tab, "lblReportNote")->text(),
            "The probe classes need the board's unit: what one file unit is.");
  // View > Units > Inch: the report takes the unit chosen.
  QAction* inch = form->findChild<QAction*>(QStringLiteral("mnuViewUnitInch"));
  ASSERT_NE(inch, nullptr);
  inch->trigger();
  EXPECT_EQ(Control<QLineEdit>(tab, "txtKeepOutOutline")->placeholderText(),
            "0.1 file units (100 mil, the default)");
  EXPECT_EQ(Control<QLabel>(tab, "lblReportUnit")->text(), "Unit: one file unit is 1 inch");
  EnterText(*Control<QLineEdit>(tab, "txtKeepOutPart"), "");  // any field refreshes
  QTRY_VERIFY(!tab.Searching());
  ChooseList(tab, "Nails near or outside the outline (1)");
  EXPECT_EQ(tab.Table().item(0, 0)->text(), "E1");
  EXPECT_EQ(tab.Table().item(0, 6)->text(), "40");  // mil
  ChooseList(tab, "Probe classes (10)");
  EXPECT_EQ(tab.Table().item(0, 4)->text(), "2");  // both top nails are of class 100
}

// What is typed in a keep-out field is kept for the board, and comes back when it is
// opened again; another board has its own.
TEST_F(ReportProbesTabTest, TheKeepOutsAreKeptPerBoard) {
  ForgetDialogMemory();
  {
    const auto form = ShowWindow(path);
    ReportTab& tab = OpenReport(*form);
    EnterText(*Control<QLineEdit>(tab, "txtKeepOutOutline"), "0.05");
  }
  TempDir other;
  const std::string otherPath = PlantedBoard(other);
  {
    const auto form = ShowWindow(otherPath);
    ReportTab& tab = OpenReport(*form);
    EXPECT_EQ(Control<QLineEdit>(tab, "txtKeepOutOutline")->text(), "");
  }
  const auto form = ShowWindow(path);
  ReportTab& tab = OpenReport(*form);
  EXPECT_EQ(Control<QLineEdit>(tab, "txtKeepOutOutline")->text(), "0.05");
  ChooseList(tab, "Nails near or outside the outline (1)");
  EXPECT_EQ(tab.Table().item(0, 0)->text(), "E1");
  ForgetDialogMemory();
}

// The Print button prints what the tab shows: here to a PDF file set up in place of the
// print dialog, read back page by page.
TEST_F(ReportProbesTabTest, PrintPutsTheReportOnNumberedPages) {
  const auto form = ShowWindow(path);
  ReportTab& tab = OpenReport(*form);
  EnterText(*Control<QLineEdit>(tab, "txtKeepOutPin"), "0.5");
  QTRY_VERIFY(!tab.Searching());
  const std::string pdf = dir.File("printed.pdf");
  int asked = 0;
  tab.choosePrinter = [&](QPrinter& printer) {
    ++asked;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    return true;
  };
  QTest::mouseClick(Control<QPushButton>(tab, "cmdPrintReport"), Qt::LeftButton);
  EXPECT_EQ(asked, 1);
  ORVANE_SKIP_WITHOUT_PDF_READER();
  const int pages = PdfPageCount(pdf);
  ASSERT_GE(pages, 3);
  const std::string first = PdfPageText(pdf, 1);
  EXPECT_NE(first.find("Board file: " + path), std::string::npos) << first;
  EXPECT_NE(first.find("Unit: not chosen"), std::string::npos) << first;
  EXPECT_NE(first.find("1 of " + std::to_string(pages)), std::string::npos) << first;
  std::string all;
  for (int k = 1; k <= pages; ++k) all += PdfPageText(pdf, k);
  EXPECT_NE(all.find("Nails near a pin of another net (1)"), std::string::npos);
  EXPECT_NE(PdfPageText(pdf, pages).find("Bottom side"), std::string::npos);
  // Cancelled, nothing is printed.
  std::filesystem::remove(pdf);
  tab.choosePrinter = [](QPrinter&) { return false; };
  QTest::mouseClick(Control<QPushButton>(tab, "cmdPrintReport"), Qt::LeftButton);
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace orvane::test
