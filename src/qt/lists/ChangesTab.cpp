#include "qt/lists/ChangesTab.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "compare/DiffTables.h"

namespace orvane {

ChangesTab::ChangesTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tabChanges"));
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("lblCountChanges"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("lstChanges"));
  list_->setUniformItemSizes(true);  // a board's every pin may have changed
  list_->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(count_);
  layout->addWidget(list_);
  connect(list_, &QListWidget::itemActivated, this, [this] { LocateCurrent(); });
}

void ChangesTab::SetComparison(const Comparison* comparison) {
  list_->clear();
  if (comparison == nullptr) {
    count_->clear();
    return;
  }
  QStringList lines;
  for (const ChangeRow& row : comparison->rows) lines.push_back(QString::fromStdString(row.text));
  list_->addItems(lines);
  // The counts, and the shift and the outlines when they are said: the lines before the
  // changes.
  const BoardDiff& diff = comparison->diff;
  const std::vector<std::string> summary = DiffLines(diff);
  const size_t head = 1 + (diff.shift ? 1 : 0) + (diff.outlinesDiffer ? 1 : 0);
  QStringList text;
  for (size_t i = 0; i < head && i < summary.size(); ++i)
    text.push_back(QString::fromStdString(summary[i]));
  count_->setText(text.join(QLatin1Char('\n')));
}

bool ChangesTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp) {
      Step(key->key() == Qt::Key_PageDown);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// From the last to the first and back; with none chosen, the first or the last.
void ChangesTab::Step(bool forward) {
  const int n = list_->count();
  if (n == 0) return;
  const int current = list_->currentRow();
  const int next = current < 0 ? (forward ? 0 : n - 1) : (current + (forward ? 1 : n - 1)) % n;
  list_->setCurrentRow(next);
  LocateCurrent();
}

void ChangesTab::LocateCurrent() {
  const int row = list_->currentRow();
  if (row >= 0 && onLocate) onLocate(static_cast<size_t>(row));
}

}  // namespace orvane
