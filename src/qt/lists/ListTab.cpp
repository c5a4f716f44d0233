#include "qt/lists/ListTab.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "qt/lists/RowTable.h"

namespace orvane {

ListTab::ListTab(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tab") + name);
  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("txtFilter") + name);
  filter_->setPlaceholderText(QStringLiteral("Filter"));
  filter_->setClearButtonEnabled(true);
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("lblCount") + name);
  export_ = new QPushButton(QStringLiteral("&Export..."), this);
  export_->setObjectName(QStringLiteral("cmdExport") + name);

  model_ = new BoardListModel(this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("lst") + name);
  table_->setModel(model_);  // the view's selection model lives as long as the model
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (onCurrent && current.isValid()) onCurrent(model_->ListRow(current.row()));
          });
  MakeRowTable(*table_);
  table_->setSortingEnabled(true);
  table_->sortByColumn(-1, Qt::AscendingOrder);  // the board's order until a header is clicked

  auto* top = new QHBoxLayout;
  top->addWidget(filter_, 1);
  top->addWidget(count_);
  top->addWidget(export_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 1);

  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_->SetFilter(text.toStdString());
    UpdateCount();
  });
  connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    if (onActivated && index.isValid()) onActivated(model_->ListRow(index.row()));
  });
  CallOnClick(*export_, onExport);
}

void ListTab::SetList(const BoardList* list) {
  model_->SetList(list);
  filter_->clear();
  table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  UpdateCount();
}

void ListTab::SelectListRow(uint32_t listRow) {
  std::optional<int> row = model_->ModelRow(listRow);
  if (!row && !filter_->text().isEmpty()) {
    filter_->clear();
    row = model_->ModelRow(listRow);
  }
  if (!row) return;
  const QModelIndex index = model_->index(*row, 0);
  table_->setCurrentIndex(index);
  table_->selectRow(*row);
  table_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

std::optional<uint32_t> ListTab::CurrentListRow() const {
  const QModelIndex current = table_->currentIndex();
  if (!current.isValid()) return std::nullopt;
  return model_->ListRow(current.row());
}

// The rows that stand for items, not the Nets list's row of what has no net.
void ListTab::UpdateCount() {
  const BoardList* list = model_->List();
  size_t shown = 0, all = 0;
  if (list) {
    for (const uint32_t row : model_->Rows()) shown += list->Counted(row);
    for (uint32_t row = 0; row < list->RowCount(); ++row) all += list->Counted(row);
  }
  count_->setText(QString::fromStdString(CountOfText(shown, all)));
  const bool nets = list && list->Kind() == ListKind::Nets;
  count_->setToolTip(nets ? QStringLiteral("The nets with pins and those that only nails have, "
                                           "as the report counts them; the row (no net) is "
                                           "not a net")
                          : QString());
}

}  // namespace orvane
