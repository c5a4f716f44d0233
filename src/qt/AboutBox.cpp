#include "qt/AboutBox.h"

#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include "qt/EtchedRule.h"
#include "qt/FittingFont.h"
#include "qt/FixedDialog.h"
#include "qt/SystemLauncher.h"
#include "qt/Twips.h"
#include "qt/Version.h"

// The logo lives in a resource of this static library; it must be registered by hand.
static void InitAboutResources() {
  Q_INIT_RESOURCE(about);
}

namespace orvane {
namespace {

constexpr int kWidth = 8355, kHeight = 4230;

constexpr const char* kCredit =
    "Orvane shows the boards of bed-of-nails test fixtures. Made by the Orvane project.";
constexpr const char* kContact = "Contact: the Orvane project, through its issue tracker.";
constexpr const char* kDisclaimer =
    "Warning: Orvane is provided as is, without warranty of any kind. Check what it shows "
    "against the fixture's own documents.";

QLabel* AddLabel(QDialog& box, const char* name, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, &box);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

void AddLogo(QDialog& box, const TwipScale& twips) {
  InitAboutResources();
  auto* icon = new QLabel(&box);
  icon->setObjectName("picIcon");
  const QPixmap logo(":/help/Logo.png");
  icon->setPixmap(logo);
  // The picture box takes the size of its picture, placed at its design corner.
  icon->setGeometry(
      QRect(QPoint(twips.PixelsX(240), twips.PixelsY(120)), logo.deviceIndependentSize().toSize()));
}

QString VersionLine() {
  return QStringLiteral("Version %1.%2.%3")
      .arg(kVersionMajor)
      .arg(kVersionMinor)
      .arg(kVersionRevision);
}

}  // namespace

AboutBox::AboutBox(QWidget* owner, std::unique_ptr<Registry> registry,
                   std::unique_ptr<ProgramLauncher> launcher)
    : QDialog(owner), registry_(std::move(registry)), launcher_(std::move(launcher)) {
  setObjectName("frmAbout");
  setWindowTitle(QStringLiteral("About ") + kAppTitle);
  MakeFixedDialog(*this, kWidth, kHeight);
  AddLogo(*this, TwipScale::Of(*this));
  AddTexts();
  new EtchedRule(this, 3285, 3300, {QColor(128, 128, 128), QColor(255, 255, 255), 2});
  AddButtons();
}

AboutBox::~AboutBox() = default;

void AboutBox::AddTexts() {
  const TwipScale twips = TwipScale::Of(*this);
  QLabel* title = AddLabel(*this, "lblTitle", kAppTitle, twips.Pixels({4920, 360, 2325, 240}));
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  QLabel* version =
      AddLabel(*this, "lblVersion", VersionLine(), twips.Pixels({4920, 1140, 2805, 225}));
  QLabel* credit = AddLabel(*this, "lblDescription", kCredit, twips.Pixels({120, 2520, 7845, 210}));
  QLabel* contact = AddLabel(*this, "Label1", kContact, twips.Pixels({120, 2880, 7845, 210}));
  for (QLabel* line : {title, version, credit, contact}) WidenToText(*line);
  QLabel* disclaimer =
      AddLabel(*this, "lblDisclaimer", kDisclaimer, twips.Pixels({135, 3465, 6030, 585}));
  disclaimer->setWordWrap(true);
  disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void AboutBox::AddButtons() {
  const TwipScale twips = TwipScale::Of(*this);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  ok->setGeometry(twips.Pixels({6765, 3345, 1260, 345}));
  ok->setDefault(true);
  // Esc (the dialog's reject) and the close box end the box just as OK does.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* sysInfo = new QPushButton("&System Info...", this);
  sysInfo->setObjectName("cmdSysInfo");
  sysInfo->setGeometry(twips.Pixels({6780, 3795, 1245, 345}));
  sysInfo->setAutoDefault(false);
  FitButtonCaption(*sysInfo);
  connect(sysInfo, &QPushButton::clicked, this, &AboutBox::StartSysInfo);
}

void AboutBox::StartSysInfo() {
  if (!registry_) registry_ = SystemRegistry();
  if (!launcher_) launcher_ = std::make_unique<SystemLauncher>();
  orvane::StartSysInfo(*registry_, *launcher_, [this](const std::string& text) {
    QMessageBox message(QMessageBox::NoIcon, kAppTitle, QString::fromStdString(text),
                        QMessageBox::Ok, this);
    message.exec();
  });
}

void ShowAboutBox(QWidget* owner) {
  AboutBox box(owner);
  box.exec();
}

}  // namespace orvane
