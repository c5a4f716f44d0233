// File > Save Picture and File > Print on the small board, through the real dialogs.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QSettings>
#include <algorithm>
#include <filesystem>
#include <map>

#include "AppTestSupport.h"
#include "qt/BoardCanvas.h"
#include "qt/DialogMemory.h"
#include "qt/OpenFileDialog.h"
#include "support/FullDisk.h"
#include "support/PictureFiles.h"

namespace orvane::test {
namespace {

const QRgb kRed = qRgb(255, 0, 0), kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0);

// Types path into the dialog's name field and presses Save, as a user does. (selectFile
// leaves the field alone while it has the focus.)
void Choose(QFileDialog& dialog, const QString& path) {
  dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
  static_cast<QDialog&>(dialog).accept();
}

// The name every picture of the board's top side is suggested today, without extension.
QString TodaysName() {
  return QStringLiteral("board-top-") + QDate::currentDate().toString(Qt::ISODate);
}

// What a file dialog shows when it opens.
struct DialogStart {
  QString folder, name, filter;
  bool onWhite = false;
};

// The board is opened in the shown window, so that it is fitted to the canvas as laid out.
// Each test starts from settings that remember nothing.
class PictureCommands : public testing::Test {
 protected:
  void SetUp() override {
    ForgetDialogMemory();
    form->FileDialog().SetChooser([this](QWidget*) { return QString::fromStdString(board.path); });
    Control<QAction>(*form, "mnuFileOpen")->trigger();
  }

  BoardFile board;
  std::unique_ptr<MainWindow> form = ShowWindow();
  TempDir out;

  // Saves through the dialog: the type of this index, the name typed, the option.
  void Save(const std::string& name, int type, bool onWhite = false) {
    const QString path = QString::fromStdString(out.File(name));
    WhenModal<QFileDialog>([=](QFileDialog& dialog) {
      dialog.selectNameFilter(dialog.nameFilters().value(type));
      dialog.findChild<QCheckBox*>(QStringLiteral("chkOnWhite"))->setChecked(onWhite);
      Choose(dialog, path);
    });
    Control<QAction>(*form, "mnuFileSavePicture")->trigger();
  }
  QImage Canvas() const { return Control<BoardCanvas>(*form, "Picture1")->Surface().Image(); }
  // What the Save Picture dialog shows as it opens; it is then cancelled.
  DialogStart SaveDialogStart() {
    DialogStart start;
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
      start = {dialog.directory().absolutePath(),
               dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
               dialog.selectedNameFilter(),
               dialog.findChild<QCheckBox*>(QStringLiteral("chkOnWhite"))->isChecked()};
      dialog.reject();
    });
    Control<QAction>(*form, "mnuFileSavePicture")->trigger();
    return start;
  }
  QImage Saved(const std::string& name) const {
    return QImage(QString::fromStdString(out.File(name))).convertToFormat(QImage::Format_RGB32);
  }
};

TEST_F(PictureCommands, DialogOffersPngSvgAndPdfAsOnScreen) {
  QStringList filters;
  bool onWhite = true;
  WhenModal<QFileDialog>([&](QFileDialog& dialog) {
    filters = dialog.nameFilters();
    onWhite = dialog.findChild<QCheckBox*>(QStringLiteral("chkOnWhite"))->isChecked();
    dialog.reject();
  });
  Control<QAction>(*form, "mnuFileSavePicture")->trigger();
  EXPECT_EQ(filters,
            QStringList({"PNG image (*.png)", "SVG drawing (*.svg)", "PDF document (*.pdf)"}));
  EXPECT_FALSE(onWhite);
  EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

// The first time, the dialog starts in the board's folder with a name of the board, the side
// and the date; the name's extension follows the type chosen.
TEST_F(PictureCommands, DialogStartsBesideTheBoardWithANameOfItsOwn) {
  const DialogStart start = SaveDialogStart();
  EXPECT_EQ(start.folder, QtPath(board.dir.path()));
  EXPECT_EQ(start.name, TodaysName() + ".png");
  EXPECT_EQ(start.filter, "PNG image (*.png)");
  QString renamed, typed;
  WhenModal<QFileDialog>([&](QFileDialog& dialog) {
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QTest::keyClick(types, Qt::Key_Down);  // SVG, then PDF
    QTest::keyClick(types, Qt::Key_Down);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    renamed = name->text();
    name->clear();
    QTest::keyClicks(name, "mine.png");
    QTest::keyClick(types, Qt::Key_Up);
    typed = name->text();
    dialog.reject();
  });
  Control<QAction>(*form, "mnuFileSavePicture")->trigger();
  EXPECT_EQ(renamed, TodaysName() + ".pdf");
  EXPECT_EQ(typed, "mine.svg");  // a typed name too: the file is of the type chosen
}

// The folder, the type and "on white" last chosen are offered again, in this window and in
// the next; a board of another folder starts there.
TEST_F(PictureCommands, DialogRemembersFolderFormatAndOnWhite) {
  Save("view", 1, true);
  ASSERT_TRUE(std::filesystem::exists(out.File("view.svg")));
  const DialogStart again = SaveDialogStart();
  EXPECT_EQ(again.folder, QtPath(out.path()));
  EXPECT_EQ(again.filter, "SVG drawing (*.svg)");
  EXPECT_EQ(again.name, TodaysName() + ".svg");
  EXPECT_TRUE(again.onWhite);
  // Kept in the user's settings file, for the runs to come.
  QSettings settings(QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
  settings.sync();
  EXPECT_EQ(settings.status(), QSettings::NoError);
  EXPECT_FALSE(settings.allKeys().isEmpty());
#ifndef _WIN32  // Windows keeps them in the registry
  EXPECT_TRUE(QFileInfo::exists(settings.fileName())) << settings.fileName().toStdString();
#endif

  form.reset();
  form = ShowWindow();
  BoardFile other;
  form->OpenFile(other.path);
  const DialogStart elsewhere = SaveDialogStart();
  EXPECT_EQ(elsewhere.folder, QtPath(other.dir.path()));
  EXPECT_EQ(elsewhere.filter, "SVG drawing (*.svg)");
  EXPECT_TRUE(elsewhere.onWhite);
}

// The window's PNG holds the screen's pixels, the same as ovdtool render's of the board at
// the canvas's size, with the title line below them.
TEST_F(PictureCommands, PngEqualsTheScreenAndOvdtoolRender) {
  Save("view.png", 0);
  const QImage saved = Saved("view.png");
  const QImage canvas = Canvas();
  ASSERT_EQ(saved.width(), canvas.width());
  ASSERT_GT(saved.height(), canvas.height() + 10);
  const std::string tool = out.File("tool.png");
  const ToolOutcome run = RunShellCommand(
      ShellQuoted(OVDTOOL_PATH) + " render " + ShellQuoted(board.path) + " " + ShellQuoted(tool) +
      " --size " + std::to_string(canvas.width()) + "," + std::to_string(canvas.height()));
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const QImage view = saved.copy(QRect(QPoint(0, 0), canvas.size()));
  EXPECT_TRUE(view == QImage(QString::fromStdString(tool)).convertToFormat(QImage::Format_RGB32));
  // The navigator over the corner is in the picture, as on screen.
  const QWidget* navigator = Control<QWidget>(*form, "picNavigate");
  const QPoint corner = navigator->pos() - Control<QWidget>(*form, "Picture1")->pos();
  EXPECT_EQ(saved.pixel(corner + QPoint(navigator->width() / 2, navigator->height() / 2)), kBlack);
  // The title: white letters on black.
  int letters = 0;
  for (int y = canvas.height(); y < saved.height(); ++y)
    for (int x = 0; x < saved.width(); ++x) letters += qGray(saved.pixel(x, y)) > 200;
  EXPECT_GT(letters, 50);
  EXPECT_EQ(saved.pixel(saved.width() - 2, saved.height() - 2), kBlack);
}

// A name without an extension takes the chosen type's; SVG and PDF hold the view drawn again
// and the title line as text.
TEST_F(PictureCommands, SvgAndPdfOfTheChosenType) {
  const std::string title =
      "board.ovd, top side, " + QDate::currentDate().toString(Qt::ISODate).toStdString();
  Save("view", 1);
  const std::vector<SvgElement> svg = ReadSvg(out.File("view.svg"));
  EXPECT_EQ(SvgElementsNamed(svg, "circle").size(), 4u);     // the top side's pins
  EXPECT_EQ(SvgElementsNamed(svg, "polyline").size(), 12u);  // outline and two nails
  const std::vector<SvgElement> texts = SvgElementsNamed(svg, "text");
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const SvgElement& text) {
    return text.text.starts_with(title);
  })) << title;
  Save("plan", 2);
  ORVANE_SKIP_WITHOUT_PDF_READER();
  const QImage page = PdfPageImage(out.File("plan.pdf"), out.path().string());
  const QImage canvas = Canvas();
  ASSERT_EQ(page.width(), canvas.width());
  ASSERT_GT(page.height(), canvas.height() + 10);
  EXPECT_NE(PdfText(out.File("plan.pdf")).find(title), std::string::npos) << title;
  int red = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (canvas.pixel(x, y) == kRed) {
        ++red;
        EXPECT_TRUE(NearPixel(page, x, y, 1, [](QRgb p) { return qRed(p) > 150; }))
            << x << "," << y;
      }
  EXPECT_GT(red, 100);
}

// A picture that cannot be written, whatever its format, says so and why. (The name is
// typed without its extension, which the type adds, so the dialog asks nothing more.)
TEST_F(PictureCommands, AFullDiskShowsWhyForEveryFormat) {
  ORVANE_SKIP_WITHOUT_FULL_DISK_LINKS();
  const char* extensions[] = {"png", "svg", "pdf"};
  for (int type = 0; type < 3; ++type) {
    const std::string name = std::string("full") + std::to_string(type);
    const std::string path = out.File(name + "." + extensions[type]);
    std::filesystem::create_symlink(kFullDevice, path);
    QString message;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
      message = box.text();
      box.accept();
    });
    Save(name, type);
    EXPECT_EQ(message.toStdString(),
              "Can't save the picture in " + path + ": No space left on device");
  }
}

// On white: the background white, every light colour of the screen (the grey and green
// marks, the yellow labels) dark in its own hue, the red outline red, the title black.
TEST_F(PictureCommands, OnWhiteForPaper) {
  AnswerDialog<QInputDialog>(QStringLiteral("GND"), Qt::Key_Return);
  PressKey(*form, Qt::Key_N);  // the net's pins and nails green, labelled in yellow
  Save("white.png", 0, true);
  const QImage white = Saved("white.png");
  const QImage canvas = Canvas();
  ASSERT_EQ(white.width(), canvas.width());
  const std::map<QRgb, QRgb> darkened = {{qRgb(192, 192, 192), qRgb(64, 64, 64)},
                                         {qRgb(0, 255, 0), qRgb(0, 127, 0)},
                                         {qRgb(255, 255, 0), qRgb(127, 127, 0)}};
  std::map<QRgb, int> seen;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const QRgb screen = canvas.pixel(x, y);
      if (screen == kRed) {
        EXPECT_EQ(white.pixel(x, y), kRed) << x << "," << y;
      }
      if (!darkened.count(screen)) continue;
      ++seen[screen];
      const QRgb ink = darkened.at(screen);
      EXPECT_TRUE(NearPixel(white, x, y, 1, [ink](QRgb p) { return p == ink; }))
          << x << "," << y << " " << std::hex << screen;
    }
  EXPECT_GT(seen[qRgb(192, 192, 192)], 10);
  EXPECT_GT(seen[qRgb(0, 255, 0)], 0);
  EXPECT_GT(seen[qRgb(255, 255, 0)], 10);
  EXPECT_EQ(white.pixel(canvas.width() - 2, canvas.height() - 2), kWhite);
  int letters = 0;
  for (int y = canvas.height(); y < white.height(); ++y)
    for (int x = 0; x < white.width(); ++x) letters += qGray(white.pixel(x, y)) < 60;
  EXPECT_GT(letters, 50);
}

// The other side seen through, saved on white: its marks faint on the paper, as tints of the
// inks on white, never the screen's dark faint colours, which would stand out on paper.
TEST_F(PictureCommands, SeeThroughOnWhiteIsFaintOnThePaper) {
  PressKey(*form, Qt::Key_F);
  AnswerDialog<QInputDialog>(QStringLiteral("GND"), Qt::Key_Return);
  PressKey(*form, Qt::Key_N);  // the bottom's pin and nail of GND faint green
  Save("faint.png", 0, true);
  const QImage white = Saved("faint.png");
  const QImage canvas = Canvas();
  // faint on screen -> faint on white
  const std::map<QRgb, QRgb> onPaper = {{qRgb(72, 72, 72), qRgb(184, 184, 184)},
                                        {qRgb(0, 95, 0), qRgb(160, 207, 160)}};
  std::map<QRgb, int> seen;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const QRgb screen = canvas.pixel(x, y);
      EXPECT_FALSE(onPaper.count(white.pixel(x, y))) << x << "," << y;
      if (!onPaper.count(screen)) continue;
      ++seen[screen];
      const QRgb tint = onPaper.at(screen);
      EXPECT_TRUE(NearPixel(white, x, y, 1, [tint](QRgb p) { return p == tint; }))
          << x << "," << y << " " << std::hex << screen;
    }
  EXPECT_GT(seen[qRgb(72, 72, 72)], 0);
  EXPECT_GT(seen[qRgb(0, 95, 0)], 0);
}

// Printing to a PDF file from the system's print dialog: one page, the view fitted to it
// with its title, on white unless turned off. The option is in sight beside the dialog's
// fields; the file is suggested beside the board, named for it.
TEST_F(PictureCommands, PrintsTheViewFittedToThePage) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows shows its own print dialog, not Qt's widgets that this test fills";
#endif
  const std::string pdf = out.File("printed.pdf");
  bool shown = false, checked = false;
  QString suggested;
  WhenModal<QPrintDialog>([&](QPrintDialog& dialog) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    suggested = file->text();
    file->setText(QString::fromStdString(pdf));
    auto* onWhite = dialog.findChild<QCheckBox*>(QStringLiteral("chkOnWhite"));
    shown = onWhite->isVisible() && onWhite->window() == &dialog;
    checked = onWhite->isChecked();
    dialog.accept();
  });
  Control<QAction>(*form, "mnuFilePrint")->trigger();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(checked);
  EXPECT_EQ(suggested, QtPath(board.dir.path()) + "/" + TodaysName() + ".pdf");
  const QImage page = PdfPageImage(pdf, out.path().string(), 30);
  ASSERT_FALSE(page.isNull());
  // A landscape page for the wide view, white, with the red outline on it.
  EXPECT_GT(page.width(), page.height());
  EXPECT_EQ(page.pixel(page.width() / 2, page.height() / 2), kWhite);
  int red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      red += qRed(page.pixel(x, y)) > 150 && qGreen(page.pixel(x, y)) < 100;
  EXPECT_GT(red, 50);
  EXPECT_NE(PdfText(pdf).find("board.ovd, top side, "), std::string::npos);
}

// "on white" turned off stays off at the next print, and the file is suggested in the folder
// printed to last.
TEST_F(PictureCommands, PrintRemembersOnWhiteAndTheFolder) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows shows its own print dialog, not Qt's widgets that this test fills";
#endif
  const std::string pdf = out.File("screen.pdf");
  WhenModal<QPrintDialog>([&](QPrintDialog& dialog) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
    dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(QString::fromStdString(pdf));
    auto* onWhite = dialog.findChild<QCheckBox*>(QStringLiteral("chkOnWhite"));
    QTest::mouseClick(onWhite, Qt::LeftButton, {}, QPoint(6, onWhite->height() / 2));
    dialog.accept();
  });
  Control<QAction>(*form, "mnuFilePrint")->trigger();
  const QImage page = PdfPageImage(pdf, out.path().string(), 30);
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.pixel(page.width() / 2, page.height() / 2), kBlack);
  bool checked = true;
  QString suggested;
  WhenModal<QPrintDialog>([&](QPrintDialog& dialog) {
    checked = dialog.findChild<QCheckBox*>(QStringLiteral("chkOnWhite"))->isChecked();
    suggested = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->text();
    dialog.reject();
  });
  Control<QAction>(*form, "mnuFilePrint")->trigger();
  EXPECT_FALSE(checked);
  EXPECT_EQ(suggested, QtPath(out.path()) + "/" + TodaysName() + ".pdf");
}

TEST_F(PictureCommands, CancelledPrintPrintsNothing) {
  WhenModal<QPrintDialog>([&](QPrintDialog& dialog) { dialog.reject(); });
  Control<QAction>(*form, "mnuFilePrint")->trigger();
  EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

}  // namespace
}  // namespace orvane::test
