#include "qt/lists/RowTable.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QTableView>

namespace orvane {

void MakeRowTable(QTableView& table) {
  table.setSelectionBehavior(QAbstractItemView::SelectRows);
  table.setSelectionMode(QAbstractItemView::SingleSelection);
  table.setEditTriggers(QAbstractItemView::NoEditTriggers);
  table.setWordWrap(false);
  // Fixed row heights of one line: the view never measures the rows of a long list.
  table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
  table.verticalHeader()->hide();
  table.horizontalHeader()->setStretchLastSection(true);
}

void CallOnClick(QAbstractButton& button, const std::function<void()>& callback) {
  QObject::connect(&button, &QAbstractButton::clicked, &button, [&callback] {
    if (callback) callback();
  });
}

}  // namespace orvane
