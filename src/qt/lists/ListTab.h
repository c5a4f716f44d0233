#pragma once
// One tab of the lists window: a filter field, the count of rows shown, the table and an
// export button.

#include <QWidget>
#include <functional>
#include <optional>

#include "qt/lists/BoardListModel.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orvane {

class ListTab : public QWidget {
 public:
  // name: "Parts", "Nets" or "Nails", which the controls' names end in (txtFilterParts,
  // lblCountParts, lstParts, cmdExportParts).
  ListTab(const QString& name, QWidget* parent);

  void SetList(const BoardList* list);
  const BoardList* List() const { return model_->List(); }
  BoardListModel& Model() { return *model_; }
  QTableView& Table() { return *table_; }
  QLineEdit& Filter() { return *filter_; }

  // Selects the row of the list and brings it into view, emptying the filter when it
  // hides the row; does nothing for a row the list does not hold.
  void SelectListRow(uint32_t listRow);

  // The list row of the current table row, if there is one.
  std::optional<uint32_t> CurrentListRow() const;

  // Called with the list row that is activated (double click, Enter) or made current.
  std::function<void(uint32_t)> onActivated;
  std::function<void(uint32_t)> onCurrent;
  // Called by the export button.
  std::function<void()> onExport;

 private:
  void UpdateCount();

  QLineEdit* filter_;
  QLabel* count_;
  QTableView* table_;
  QPushButton* export_;
  BoardListModel* model_;
};

}  // namespace orvane
