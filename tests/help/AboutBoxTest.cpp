// The About box: title, version, credits, its ways of closing and the System Info button.

#include "qt/AboutBox.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "DialogTesting.h"
#include "FakeRegistry.h"

namespace orvane {
namespace {

using test::Pixels;

QString Text(const QWidget& box, const char* name) {
  const auto* label = box.findChild<QLabel*>(name);
  return label ? label->text() : QString("<no %1>").arg(name);
}

TEST(AboutBox, ShowsTitleVersionAndItsLines) {
  AboutBox box;
  EXPECT_EQ(box.objectName(), "frmAbout");
  EXPECT_EQ(box.windowTitle(), "About Orvane");
  EXPECT_EQ(Text(box, "lblTitle"), "Orvane");
  EXPECT_EQ(Text(box, "lblVersion"), "Version 1.3.0");
  EXPECT_TRUE(Text(box, "lblDescription").contains("Orvane project"));
  EXPECT_TRUE(Text(box, "Label1").contains("Orvane project"));
  EXPECT_TRUE(Text(box, "lblDisclaimer").startsWith("Warning: "));
}

TEST(AboutBox, HasItsSizeFrameAndPlaces) {
  AboutBox box;
  const int dpiX = box.logicalDpiX(), dpiY = box.logicalDpiY();
  EXPECT_EQ(box.minimumSize(), QSize(Pixels(8355, dpiX), Pixels(4230, dpiY)));
  EXPECT_EQ(box.maximumSize(), box.minimumSize());
  EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  const struct {
    const char* name;
    int left, top;
  } places[] = {{"lblTitle", 4920, 360},       {"lblVersion", 4920, 1140},
                {"lblDescription", 120, 2520}, {"Label1", 120, 2880},
                {"lblDisclaimer", 135, 3465},  {"cmdOK", 6765, 3345},
                {"cmdSysInfo", 6780, 3795},    {"picIcon", 240, 120}};
  for (const auto& place : places) {
    const auto* widget = box.findChild<QWidget*>(place.name);
    ASSERT_NE(widget, nullptr) << place.name;
    EXPECT_EQ(widget->pos(), QPoint(Pixels(place.left, dpiX), Pixels(place.top, dpiY)))
        << place.name;
    EXPECT_LE(widget->geometry().right(), box.width()) << place.name;
    EXPECT_LE(widget->geometry().bottom(), box.height()) << place.name;
  }
}

TEST(AboutBox, EveryTextFitsItsLabel) {
  AboutBox box;
  for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "Label1"}) {
    const auto* label = box.findChild<QLabel*>(name);
    EXPECT_LE(label->sizeHint().width(), label->width()) << name;
  }
  const auto* disclaimer = box.findChild<QLabel*>("lblDisclaimer");
  EXPECT_LE(disclaimer->heightForWidth(disclaimer->width()), disclaimer->height());
}

TEST(AboutBox, ShowsTheLogoAtItsOwnSize) {
  AboutBox box;
  const auto* icon = box.findChild<QLabel*>("picIcon");
  ASSERT_NE(icon, nullptr);
  const QPixmap logo = icon->pixmap();
  ASSERT_FALSE(logo.isNull());
  EXPECT_EQ(logo.size(), QSize(284, 130));  // 4260 x 1950 twips at 96 DPI
  EXPECT_EQ(icon->size(), logo.size());
}

TEST(AboutBox, HasOkAsDefaultAndSystemInfo) {
  AboutBox box;
  const auto* ok = box.findChild<QPushButton*>("cmdOK");
  const auto* sysInfo = box.findChild<QPushButton*>("cmdSysInfo");
  ASSERT_TRUE(ok && sysInfo);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(sysInfo->text(), "&System Info...");
  EXPECT_FALSE(sysInfo->isDefault());
  EXPECT_LE(ok->sizeHint().width(), ok->width());
  EXPECT_LE(sysInfo->sizeHint().width(), sysInfo->width());
}

TEST(AboutBox, DrawsItsEtchedRule) {
  AboutBox box;
  box.show();
  const QImage image = box.grab().toImage();
  const int dpiY = box.logicalDpiY();
  EXPECT_EQ(image.pixelColor(5, Pixels(3285, dpiY)), QColor(128, 128, 128));
  EXPECT_EQ(image.pixelColor(5, Pixels(3300, dpiY)), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(5, Pixels(3300, dpiY) + 1), QColor(255, 255, 255));
}

class AboutBoxCloses : public testing::TestWithParam<test::CloseWay> {};

TEST_P(AboutBoxCloses, AndIsHidden) {
  AboutBox dialog;
  EXPECT_TRUE(test::ClosesBy(dialog, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxCloses, testing::ValuesIn(test::CloseWays()),
                         test::CloseWayName);

TEST(ShowAboutBox, OpensModallyTheSameContentEachTimeWithoutABoard) {
  QWidget owner;
  owner.show();
  QStringList seen[2];
  for (QStringList& texts : seen) {
    test::OnNextModal([&texts](QWidget* modal) {
      if (!modal) return;
      texts << modal->objectName() << modal->windowTitle();
      for (const QLabel* label : modal->findChildren<QLabel*>()) texts << label->text();
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    ShowAboutBox(&owner);
  }
  ASSERT_GE(seen[0].size(), 2);
  EXPECT_EQ(seen[0].front(), "frmAbout");
  EXPECT_EQ(seen[0], seen[1]);
}

// What the message box of a System Info click showed.
struct Shown {
  QString title, text;
  QMessageBox::StandardButtons buttons;
  bool aboutStillOpen = false;
};

TEST(AboutBox, SystemInfoWithNothingFoundTellsSoAndStaysOpen) {
  auto registry = std::make_unique<test::FakeRegistry>();
  auto launcher = std::make_unique<test::FakeLauncher>();
  test::FakeLauncher& started = *launcher;
  AboutBox box(nullptr, std::move(registry), std::move(launcher));
  box.show();
  Shown shown;
  test::OnNextModal([&](QWidget* modal) {
    auto* message = qobject_cast<QMessageBox*>(modal);
    if (!message) return;
    shown = {message->windowTitle(), message->text(), message->standardButtons(), box.isVisible()};
    QTest::keyClick(message, Qt::Key_Return);
  });
  QTest::mouseClick(box.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
  EXPECT_EQ(shown.title, "Orvane");
  EXPECT_EQ(shown.text, "System Information Is Unavailable At This Time");
  EXPECT_EQ(shown.buttons, QMessageBox::Ok);
  EXPECT_TRUE(shown.aboutStillOpen);
  EXPECT_TRUE(box.isVisible());
  EXPECT_TRUE(started.started.empty());
}

TEST(AboutBox, SystemInfoStartsTheRegisteredProgram) {
  auto registry = std::make_unique<test::FakeRegistry>();
  registry->SetString("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", "/opt/sysinfo");
  auto launcher = std::make_unique<test::FakeLauncher>();
  test::FakeLauncher& started = *launcher;
  AboutBox box(nullptr, std::move(registry), std::move(launcher));
  box.show();
  QTest::mouseClick(box.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
  EXPECT_EQ(started.started, std::vector<std::string>{"/opt/sysinfo"});
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(box.isVisible());
}

}  // namespace
}  // namespace orvane
