#pragma once
// The three tables of a board file with their usual columns and types, as the board
// tools write them, and without rows: layout (x, y, r double), pin (X, Y double; Pin,
// Layer long; Name, Part, Net, tb text), Nail (X, Y double; the rest text).

#include "model/Table.h"

namespace orvane {

inline Table EmptyLayoutTable() {
  return {"layout",
          {{"x", ColumnType::Double}, {"y", ColumnType::Double}, {"r", ColumnType::Double}},
          {}};
}

inline Table EmptyPinTable() {
  return {"pin",
          {{"X", ColumnType::Double},
           {"Y", ColumnType::Double},
           {"Pin", ColumnType::Long},
           {"Name", ColumnType::Text},
           {"Part", ColumnType::Text},
           {"Layer", ColumnType::Long},
           {"Net", ColumnType::Text},
           {"tb", ColumnType::Text}},
          {}};
}

inline Table EmptyNailTable() {
  return {"Nail",
          {{"X", ColumnType::Double},
           {"Y", ColumnType::Double},
           {"Nail", ColumnType::Text},
           {"Type", ColumnType::Text},
           {"Grid", ColumnType::Text},
           {"NetName", ColumnType::Text},
           {"tb", ColumnType::Text}},
          {}};
}

}  // namespace orvane
