#pragma once
// The look the lists window's tables share: whole rows selected one at a time, nothing
// edited in place, rows one line high, no row numbers, the last column to the edge.

class QTableView;

namespace orvane {

void MakeRowTable(QTableView& table);

}  // namespace orvane
