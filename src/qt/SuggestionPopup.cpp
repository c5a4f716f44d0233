#include "qt/SuggestionPopup.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

namespace orvane {

namespace {

constexpr int kFieldTextRole = Qt::UserRole;

bool IsChoice(const QListWidgetItem* item) {
  return item != nullptr && (item->flags() & Qt::ItemIsSelectable);
}

}  // namespace

SuggestionPopup::SuggestionPopup(QLineEdit& field, SuggestionSource source)
    : QObject(&field), field_(field), source_(std::move(source)), list_(new QListWidget(&field)) {
  // A window of its own, so that it may reach beyond the dialog, which never takes the
  // focus from the field.
  list_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  list_->setAttribute(Qt::WA_ShowWithoutActivating);
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setObjectName(QStringLiteral("lstSuggestions"));
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setMouseTracking(true);
  connect(list_, &QListWidget::itemEntered, list_, [this](QListWidgetItem* item) {
    if (IsChoice(item)) list_->setCurrentItem(item);
  });
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (IsChoice(item)) Take(item);
  });
  connect(&field_, &QLineEdit::textEdited, this, &SuggestionPopup::Refill);
  field_.installEventFilter(this);
}

bool SuggestionPopup::IsOpen() const {
  return list_->isVisible();
}

// Only what the user types opens the list; a text set by the program leaves it as it is.
void SuggestionPopup::Refill(const QString& text) {
  const FieldSuggestions found = source_(text.toStdString());
  if (found.items.empty()) {
    Close();
    return;
  }
  list_->clear();
  for (const Suggestion& s : found.items) {
    auto* item = new QListWidgetItem(QString::fromStdString(s.shown), list_);
    item->setData(kFieldTextRole, QString::fromStdString(s.fieldText));
  }
  if (found.more > 0) {
    auto* more = new QListWidgetItem(QStringLiteral("… %1 more").arg(found.more), list_);
    more->setFlags(Qt::NoItemFlags);
  }
  list_->setCurrentRow(-1);
  Place();
  list_->show();
}

// Under the field, as wide as it (or as its longest line), tall enough for every row.
void SuggestionPopup::Place() {
  const int frame = 2 * list_->frameWidth();
  const int rows = list_->count();
  const int height = rows * list_->sizeHintForRow(0) + frame;
  const int width = std::max(field_.width(), list_->sizeHintForColumn(0) + frame);
  list_->setGeometry(QRect(field_.mapToGlobal(QPoint(0, field_.height())), QSize(width, height)));
}

// Moves the choice by rows; above the first row there is no choice.
void SuggestionPopup::Step(int rows) {
  int last = list_->count() - 1;
  while (last >= 0 && !IsChoice(list_->item(last))) --last;
  const int row = std::clamp(list_->currentRow() + rows, -1, last);
  list_->setCurrentRow(row);
  if (row < 0) list_->clearSelection();
}

// Whether the key was used on the open list (then the field and the dialog never see it).
bool SuggestionPopup::HandleKey(int key) {
  switch (key) {
    case Qt::Key_Down: Step(1); return true;
    case Qt::Key_Up: Step(-1); return true;
    case Qt::Key_Escape: Close(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
      // Without a choice the list closes and the key does what it always does.
      if (IsChoice(list_->currentItem()) && list_->currentItem()->isSelected()) {
        Take(list_->currentItem());
        return true;
      }
      Close();
      return false;
    default: return false;
  }
}

void SuggestionPopup::Take(QListWidgetItem* item) {
  field_.setText(item->data(kFieldTextRole).toString());
  Close();
  field_.setFocus(Qt::OtherFocusReason);
}

void SuggestionPopup::Close() {
  list_->hide();
}

bool SuggestionPopup::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &field_ || !IsOpen()) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: return HandleKey(static_cast<QKeyEvent*>(event)->key());
    case QEvent::ShortcutOverride:
      // While the list is open, Esc is the list's and no shortcut's.
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) event->accept();
      return false;
    case QEvent::FocusOut:
      if (!list_->underMouse()) Close();
      return false;
    default: return false;
  }
}

}  // namespace orvane
