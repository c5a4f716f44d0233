#include "qt/QtShell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <cassert>

#include "qt/BoardCanvas.h"
#include "qt/FindDialog.h"
#include "qt/FittingFont.h"
#include "qt/InputHold.h"
#include "qt/NailDetailWindow.h"

namespace orvane {

namespace {

template <class T>
T* Control(QMainWindow& form, const char* name) {
  T* control = form.findChild<T*>(QString::fromLatin1(name));
  assert(control != nullptr);
  return control;
}

QString ToQt(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

QtShell::QtShell(QMainWindow& form)
    : form_(form),
      canvas_(Control<BoardCanvas>(form, "Picture1")),
      navigator_(Control<QWidget>(form, "picNavigate")),
      status_(Control<QLabel>(form, "stbBarPanel1")),
      position_(Control<QLabel>(form, "stbBarPanel2")),
      side_(Control<QLabel>(form, "lblTB")),
      showPartName_(Control<QCheckBox>(form, "chkShowPartName")),
      enableRightMouse_(Control<QCheckBox>(form, "chkEnableRightMouse")),
      turn_(Control<QAction>(form, "mnuTurn")) {}

QtShell::~QtShell() {
  if (busy_) QApplication::restoreOverrideCursor();
}

void QtShell::ShowDrawing() {
  canvas_->RequestRepaint();
  navigator_->update();
}

void QtShell::ShowMessage(const std::string& text, MessageIcon icon) {
  ShowDrawing();
  QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QStringLiteral("Orvane"), ToQt(text), QMessageBox::Ok, &form_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

std::string QtShell::InputBox(const std::string& prompt, const std::string& title) {
  return FindInputBox(prompt, title, NameList::None);
}

std::string QtShell::FindInputBox(const std::string& prompt, const std::string& title,
                                  NameList list) {
  ShowDrawing();
  QString label = ToQt(prompt);
  label.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QInputDialog box(&form_);
  box.setWindowTitle(ToQt(title));
  box.setLabelText(label);
  box.setTextValue(QString());
  if (SuggestionSource suggest = Suggestions(list))
    new SuggestionPopup(*box.findChild<QLineEdit*>(), std::move(suggest));
  return box.exec() == QDialog::Accepted ? box.textValue().toStdString() : std::string();
}

std::array<std::string, 3> QtShell::FindDialog(const FindDialogRequest& request) {
  ShowDrawing();
  return RunFindDialog(&form_, request, Suggestions(request.names));
}

SuggestionSource QtShell::Suggestions(NameList list) {
  if (list == NameList::None || board_ == nullptr) return {};
  if (!names_) {
    // Half a second on a board of half a million pins: a long operation.
    const bool wasBusy = busy_;
    SetBusyPointer(true);
    names_.emplace(*board_);
    SetBusyPointer(wasBusy);
  }
  return [names = &*names_, list](const std::string& text) { return names->Suggest(list, text); };
}

// One nail detail window, made at its first use and shown again for every later probe.
void QtShell::ShowNailDetail(const NailDetail& detail) {
  ShowDrawing();
  if (nailDetail_.isNull()) nailDetail_ = new NailDetailWindow(&form_);
  nailDetail_->ShowDetail(detail);
}

// The pointer is a state, busy or default, however often either is asked for.
void QtShell::SetBusyPointer(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void QtShell::SetStatusText(const std::string& text) {
  status_->setText(ToQt(text));
}

std::string QtShell::StatusText() const {
  return status_->text().toStdString();
}

void QtShell::SetPositionText(const std::string& text) {
  position_->setText(ToQt(text));
}

std::string QtShell::PositionText() const {
  return position_->text().toStdString();
}

void QtShell::SetWindowCaption(const std::string& text) {
  form_.setWindowTitle(ToQt(text));
}

void QtShell::SetSideCaption(const std::string& text) {
  side_->setText(ToQt(text));
  WidenToText(*side_);
}

bool QtShell::NavigatorVisible() const {
  return !navigator_->isHidden();
}

void QtShell::SetNavigatorVisible(bool visible) {
  navigator_->setVisible(visible);
}

// Runs at the end of every successful load: the names of the board read then are
// collected anew when a find next asks for them.
void QtShell::EnableAllControls() {
  names_.reset();
  for (QWidget* widget : form_.findChildren<QWidget*>()) widget->setEnabled(true);
  for (QAction* action : form_.findChildren<QAction*>()) action->setEnabled(true);
}

bool QtShell::CommandsEnabled() const {
  return turn_->isEnabled();
}

void QtShell::FocusCanvas() {
  canvas_->setFocus(Qt::OtherFocusReason);
}

bool QtShell::ShowPartNames() const {
  return showPartName_->isChecked();
}

bool QtShell::RightMouseEnabled() const {
  return enableRightMouse_->isChecked();
}

// Repaints and the like, but no clicks or keys: nothing the user does runs meanwhile.
// The toolkit counts a close from the window system as user input too, so input is held
// back by a filter rather than left queued: a close during a long read must be seen.
void QtShell::KeepResponsive() {
  InputHold hold;
  QCoreApplication::instance()->installEventFilter(&hold);
  QCoreApplication::processEvents();
  QCoreApplication::instance()->removeEventFilter(&hold);
}

}  // namespace orvane
