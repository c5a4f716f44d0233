#include "qt/lists/BoardListModel.h"

#include <algorithm>
#include <numeric>

namespace orvane {

void BoardListModel::SetList(const BoardList* list) {
  beginResetModel();
  list_ = list;
  sorted_.resize(list ? list->RowCount() : 0);
  std::iota(sorted_.begin(), sorted_.end(), 0u);
  shown_ = sorted_;
  filter_.clear();
  endResetModel();
}

void BoardListModel::SetFilter(const std::string& text) {
  if (!list_ || text == filter_) return;
  const bool narrower = !filter_.empty() && text.find(filter_) != std::string::npos;
  beginResetModel();
  shown_ = FilterRows(*list_, narrower ? shown_ : sorted_, text);
  filter_ = text;
  endResetModel();
}

std::optional<int> BoardListModel::ModelRow(uint32_t listRow) const {
  const auto it = std::find(shown_.begin(), shown_.end(), listRow);
  if (it == shown_.end()) return std::nullopt;
  return static_cast<int>(it - shown_.begin());
}

int BoardListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int BoardListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !list_ ? 0 : static_cast<int>(list_->Columns().size());
}

QVariant BoardListModel::data(const QModelIndex& index, int role) const {
  if (!list_ || !index.isValid() || index.row() >= rowCount()) return {};
  const auto column = static_cast<size_t>(index.column());
  if (role == Qt::TextAlignmentRole && list_->Columns()[column].number)
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  return QString::fromStdString(list_->Text(ListRow(index.row()), column));
}

QVariant BoardListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!list_ || role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return QString::fromStdString(list_->Title(static_cast<size_t>(section)));
}

void BoardListModel::sort(int column, Qt::SortOrder order) {
  if (!list_ || column < 0 || column >= columnCount()) return;
  beginResetModel();
  SortRows(*list_, sorted_, static_cast<size_t>(column), order == Qt::DescendingOrder);
  shown_ = FilterRows(*list_, sorted_, filter_);
  endResetModel();
}

}  // namespace orvane
