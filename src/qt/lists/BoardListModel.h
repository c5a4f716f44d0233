#pragma once
// One list of the board (parts, nets or nails) as a Qt table model: a view over the
// BoardList, which holds nothing per row but row numbers in the order shown.

#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <vector>

#include "report/BoardLists.h"

namespace orvane {

class BoardListModel : public QAbstractTableModel {
 public:
  explicit BoardListModel(QObject* parent) : QAbstractTableModel(parent) {}

  // Shows every row of list (nullptr: none) in the board's order, unfiltered.
  void SetList(const BoardList* list);
  const BoardList* List() const { return list_; }

  // Keeps the rows whose name holds text, without regard to case. A text that extends the
  // last one filters only the rows still shown.
  void SetFilter(const std::string& text);

  // The rows shown, as rows of the list, in their order.
  const std::vector<uint32_t>& Rows() const { return shown_; }
  uint32_t ListRow(int row) const { return shown_[static_cast<size_t>(row)]; }
  std::optional<int> ModelRow(uint32_t listRow) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

 private:
  const BoardList* list_ = nullptr;
  std::vector<uint32_t> sorted_;  // every row, in the order of the sorted column
  std::vector<uint32_t> shown_;   // the rows of sorted_ that the filter keeps
  std::string filter_;
};

}  // namespace orvane
