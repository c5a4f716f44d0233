// File > Save Picture and File > Print on the small board, through the real dialogs.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <filesystem>

#include "AppTestSupport.h"
#include "qt/BoardCanvas.h"
#include "qt/OpenFileDialog.h"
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

// The board is opened in the shown window, so that it is fitted to the canvas as laid out.
class PictureCommands : public testing::Test {
 protected:
  void SetUp() override {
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

// The window's PNG holds the screen's pixels, the same as ovdtool render's of the board at
// the canvas's size.
TEST_F(PictureCommands, PngEqualsTheScreenAndOvdtoolRender) {
  Save("view.png", 0);
  const QImage saved = Saved("view.png");
  const QImage canvas = Canvas();
  ASSERT_EQ(saved.size(), canvas.size());
  const std::string tool = out.File("tool.png");
  const ToolOutcome run = RunShellCommand(
      ShellQuoted(OVDTOOL_PATH) + " render " + ShellQuoted(board.path) + " " + ShellQuoted(tool) +
      " --size " + std::to_string(canvas.width()) + "," + std::to_string(canvas.height()));
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_TRUE(saved == QImage(QString::fromStdString(tool)).convertToFormat(QImage::Format_RGB32));
  // The navigator over the corner is in the picture, as on screen.
  const QWidget* navigator = Control<QWidget>(*form, "picNavigate");
  const QPoint corner = navigator->pos() - Control<QWidget>(*form, "Picture1")->pos();
  EXPECT_EQ(saved.pixel(corner + QPoint(navigator->width() / 2, navigator->height() / 2)), kBlack);
}

// A name without an extension takes the chosen type's; SVG and PDF hold the view drawn again.
TEST_F(PictureCommands, SvgAndPdfOfTheChosenType) {
  Save("view", 1);
  const std::vector<SvgElement> svg = ReadSvg(out.File("view.svg"));
  EXPECT_EQ(SvgElementsNamed(svg, "circle").size(), 4u);     // the top side's pins
  EXPECT_EQ(SvgElementsNamed(svg, "polyline").size(), 12u);  // outline and two nails
  Save("plan", 2);
  ORVANE_SKIP_WITHOUT_PDF_READER();
  const QImage page = PdfPageImage(out.File("plan.pdf"), out.path().string());
  const QImage canvas = Canvas();
  ASSERT_EQ(page.size(), canvas.size());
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

// On white: the background white, the light grey marks dark, the red outline red.
TEST_F(PictureCommands, OnWhiteForPaper) {
  Save("white.png", 0, true);
  const QImage white = Saved("white.png");
  const QImage canvas = Canvas();
  ASSERT_EQ(white.size(), canvas.size());
  int grey = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const QRgb screen = canvas.pixel(x, y);
      if (screen == kRed) {
        EXPECT_EQ(white.pixel(x, y), kRed) << x << "," << y;
      }
      if (screen == qRgb(192, 192, 192)) {
        ++grey;
        EXPECT_TRUE(NearPixel(white, x, y, 1, [](QRgb p) { return p == qRgb(64, 64, 64); }))
            << x << "," << y;
      }
    }
  EXPECT_GT(grey, 10);
  EXPECT_EQ(white.pixel(canvas.width() - 2, canvas.height() - 2), kWhite);
}

// Printing to a PDF file from the system's print dialog: one page, the view fitted to it,
// on white when asked.
TEST_F(PictureCommands, PrintsTheViewFittedToThePage) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows shows its own print dialog, not Qt's widgets that this test fills";
#endif
  const std::string pdf = out.File("printed.pdf");
  QString tab;
  WhenModal<QPrintDialog>([&](QPrintDialog& dialog) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
    dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(QString::fromStdString(pdf));
    auto* onWhite = dialog.findChild<QCheckBox*>(QStringLiteral("chkOnWhite"));
    tab = onWhite->parentWidget()->windowTitle();
    onWhite->setChecked(true);
    dialog.accept();
  });
  Control<QAction>(*form, "mnuFilePrint")->trigger();
  EXPECT_EQ(tab, "Colours");
  ORVANE_SKIP_WITHOUT_PDF_READER();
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
}

TEST_F(PictureCommands, CancelledPrintPrintsNothing) {
  WhenModal<QPrintDialog>([&](QPrintDialog& dialog) { dialog.reject(); });
  Control<QAction>(*form, "mnuFilePrint")->trigger();
  EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

}  // namespace
}  // namespace orvane::test
