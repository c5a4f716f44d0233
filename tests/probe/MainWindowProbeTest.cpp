// Probing in the real main window on a real board file: mouse events on Picture1, the
// check box, the status bar and the nail detail window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "qt/BoardCanvas.h"
#include "qt/MainWindow.h"
#include "qt/QtShell.h"
#include "support/BoardFiles.h"
#include "view/Zoom.h"

namespace orvane::test {
namespace {

constexpr double kTwipsPerPixel = 15;

class MainWindowProbe : public testing::Test {
 protected:
  void SetUp() override {
    form.ShowMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.OpenFile(path);
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->isEnabled());
  }

  const NailRecord& TopNail(const std::string& name) {
    for (const NailRecord& n : v.board.TopNails)
      if (n.Nail == name) return n;
    ADD_FAILURE() << "no nail " << name;
    return v.board.TopNails.front();
  }

  // The canvas pixel nearest a record's position; the view is zoomed about the record
  // first, so that its mark is several pixels wide.
  QPoint ZoomedPixelOf(const NailRecord& n) {
    ZoomAt(v, 32, static_cast<float>(n.X), static_cast<float>(n.Y));
    const QPoint at(static_cast<int>(std::lround(n.X / kTwipsPerPixel)),
                    static_cast<int>(std::lround(n.Y / kTwipsPerPixel)));
    EXPECT_GT(v.view.BoardScale / 130.0, kTwipsPerPixel);
    return at;
  }

  // Runs inspect on the nail detail window once it is shown modally, then presses Esc.
  void OnNailDetail(std::function<void(QDialog&)> inspect) {
    auto* timer = new QTimer(&form);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || dialog->objectName() != "frmNailDetail") return;
      timer->deleteLater();
      inspect(*dialog);
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    timer->start();
  }

  TempDir dir;
  std::string path = WriteBoard(dir, SmallBoard());
  MainWindow form{""};
  Viewer& v = form.GetViewer();
  BoardCanvas* canvas = form.findChild<BoardCanvas*>("Picture1");
};

TEST_F(MainWindowProbe, ALeftClickNamesTheNailInTheStatusBar) {
  const QPoint at = ZoomedPixelOf(TopNail("2"));
  QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
  EXPECT_EQ(form.GetShell().StatusText(), "Nail:2  Type:Power  Grid:B2  Net:+3V3");
}

TEST_F(MainWindowProbe, ARightClickOnANailOpensOneReusedDetailWindow) {
  auto* enable = form.findChild<QCheckBox*>("chkEnableRightMouse");
  ASSERT_NE(enable, nullptr);
  QTest::mouseClick(enable, Qt::LeftButton);
  ASSERT_TRUE(enable->isChecked());
  EXPECT_TRUE(canvas->hasFocus());  // the check box gives the focus back to the canvas

  const QPoint at = ZoomedPixelOf(TopNail("2"));
  QDialog* first = nullptr;
  QString nailLabel, netLabel;
  QStringList items;
  OnNailDetail([&](QDialog& d) {
    first = &d;
    nailLabel = d.findChild<QLabel*>("labNail")->text();
    netLabel = d.findChild<QLabel*>("labNet")->text();
    const auto* list = d.findChild<QListWidget*>("lstDetail");
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  });
  QTest::mouseClick(canvas, Qt::RightButton, {}, at);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(nailLabel, "Nail:2");
  EXPECT_EQ(netLabel, "Net:+3V3");
  EXPECT_EQ(items, (QStringList{"U1.2", "J1.1", "J1.1", "2"}));
  EXPECT_EQ(form.GetShell().StatusText(), "Nail:2  Type:Power  Grid:B2  Net:+3V3");

  QDialog* second = nullptr;
  OnNailDetail([&](QDialog& d) { second = &d; });
  QTest::mouseClick(canvas, Qt::MiddleButton, {}, at);
  EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace orvane::test
