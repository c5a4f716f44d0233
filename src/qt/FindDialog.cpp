#include "qt/FindDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "qt/FittingFont.h"
#include "qt/FixedDialog.h"
#include "qt/Twips.h"

namespace orvane {

namespace {

// A text field that, whenever it gains the focus, puts the insertion point after its
// text with nothing selected (Qt would select everything on a Tab). A field holding only
// the "$" of a find nail has it selected instead, so that typing replaces it.
class FindField : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (!HoldsOnlyPrefill()) {
      setCursorPosition(static_cast<int>(text().size()));
      return;
    }
    selectAll();
    // A click places the insertion point after the focus has come: select again then.
    if (event->reason() == Qt::MouseFocusReason)
      QTimer::singleShot(0, this, [this] {
        if (HoldsOnlyPrefill()) selectAll();
      });
  }

 private:
  bool HoldsOnlyPrefill() const { return text() == QLatin1String("$"); }
};

// frmFind. OK and Esc hide it with its texts intact; a close from the title bar marks
// them as thrown away.
class FindDialogWindow : public QDialog {
 public:
  explicit FindDialogWindow(QWidget* owner);

  void Fill(const FindDialogRequest& request);
  void SuggestWith(const SuggestionSource& suggest);
  std::array<std::string, 3> Texts() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Place(QWidget* w, double left, double top, double width, double height) const {
    w->setGeometry(TwipScale::Of(*this).Pixels({left, top, width, height}));
  }
  QLabel* AddLabel(const char* name, const QString& text, double top, double width);
  FindField* AddField(const char* name, double top);

  QLabel* example_;
  std::array<FindField*, 3> fields_;
  bool closedFromTitleBar_ = false;
};

FindDialogWindow::FindDialogWindow(QWidget* owner) : QDialog(owner) {
  setObjectName("frmFind");
  setWindowTitle("Find Nail");
  MakeFixedDialog(*this, 4680, 3195);
  example_ = AddLabel("lblEg", QString(), 120, 3975);
  AddLabel("Label1", "1's", 600, 975);
  AddLabel("Label2", "2's", 1080, 975);
  AddLabel("Label3", "3's", 1560, 975);
  fields_ = {AddField("Text1", 600), AddField("Text2", 1080), AddField("Text3", 1560)};
  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("Command1");
  ok->setAutoDefault(false);  // no default button: Enter must never press OK
  ok->setDefault(false);
  Place(ok, 1680, 2640, 1335, 375);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  setTabOrder(fields_[0], fields_[1]);
  setTabOrder(fields_[1], fields_[2]);
  setTabOrder(fields_[2], ok);
  fields_[0]->setFocus();  // the first in the tab order has the focus when shown
  // The dialog sees every key before the control that has the focus. It does not watch
  // itself: keys its controls pass up would otherwise be seen twice.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

QLabel* FindDialogWindow::AddLabel(const char* name, const QString& text, double top,
                                   double width) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  Place(label, 120, top, width, 255);
  WidenToText(*label);
  return label;
}

FindField* FindDialogWindow::AddField(const char* name, double top) {
  auto* field = new FindField(this);
  field->setObjectName(name);
  Place(field, 1200, top, 3255, 285);
  return field;
}

void FindDialogWindow::Fill(const FindDialogRequest& request) {
  example_->setText(QString::fromStdString(request.example));
  WidenToText(*example_);  // the example's PART.PIN form comes last and must show
  setWindowTitle(QString::fromStdString(request.caption));
  for (size_t i = 0; i < fields_.size(); ++i)
    fields_[i]->setText(QString::fromStdString(request.fields[i]));
}

// Made after the dialog's own key filter, so that an open list takes its keys first.
void FindDialogWindow::SuggestWith(const SuggestionSource& suggest) {
  for (FindField* field : fields_) new SuggestionPopup(*field, suggest);
}

std::array<std::string, 3> FindDialogWindow::Texts() const {
  if (closedFromTitleBar_) return {};  // closing throws away what was typed
  std::array<std::string, 3> texts;
  for (size_t i = 0; i < fields_.size(); ++i) texts[i] = fields_[i]->text().toStdString();
  return texts;
}

bool FindDialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter moves on like Tab. The Tab is queued, not sent, and Enter goes on to the
    // focused control as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
      QCoreApplication::postEvent(this,
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
  }
  return QDialog::eventFilter(watched, event);
}

void FindDialogWindow::closeEvent(QCloseEvent* event) {
  closedFromTitleBar_ = true;
  QDialog::closeEvent(event);
}

}  // namespace

std::array<std::string, 3> RunFindDialog(QWidget* owner, const FindDialogRequest& request,
                                         const SuggestionSource& suggest) {
  FindDialogWindow dialog(owner);
  dialog.Fill(request);
  if (suggest) dialog.SuggestWith(suggest);
  dialog.exec();  // centred over its owner; returns once hidden or closed
  return dialog.Texts();
}

}  // namespace orvane
