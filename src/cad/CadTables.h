#pragma once
// The tables layout, pin and Nail of a CAD board, with the columns and types of a board
// file, so that the board queries read it as they read any board.

#include <vector>

#include "cad/CadBoard.h"
#include "model/Table.h"

namespace orvane {

// Takes the tables one row at a time, so that a large board is never held twice.
class CadRowSink {
 public:
  virtual ~CadRowSink() = default;
  virtual bool BeginTable(const Table& header) = 0;  // its name and columns; no rows
  virtual bool Row(const std::vector<Value>& row) = 0;
  virtual void EndTable() = 0;
};

// Hands the three tables to sink: layout (the outline, or the box around the pins and
// nails with a margin when the file has none), pin and Nail. A pin's number is its name
// when that is a whole number of 16 bits, else its place among its part's pins. False
// when the sink stopped.
bool EmitCadTables(const CadBoard& board, CadRowSink& sink);

// The three tables held whole.
Tables CadTables(const CadBoard& board);

}  // namespace orvane
