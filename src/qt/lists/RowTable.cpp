#include "qt/lists/RowTable.h"

#include <QHeaderView>
#include <QTableView>

namespace orvane {

void MakeRowTable(QTableView& table) {
  table.setSelectionBehavior(QAbstractItemView::SelectRows);
  table.setSelectionMode(QAbstractItemView::SingleSelection);
  table.setEditTriggers(QAbstractItemView::NoEditTriggers);
  table.setWordWrap(false);
  table.verticalHeader()->hide();
  table.horizontalHeader()->setStretchLastSection(true);
}

}  // namespace orvane
