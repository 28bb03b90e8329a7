// The point table's contents and its rules, as plain data: two rows of texts
// by column, shown through a column count that may hide columns without
// losing their texts, and fixed label columns on the left.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/number_note.h"
#include "base/panel_limits.h"

namespace aprox {

class PointGrid {
 public:
  static constexpr int kRowCount = 2;

  PointGrid(int colCount, int fixedCols);

  int ColCount() const { return colCount_; }
  int FixedCols() const { return fixedCols_; }
  // A count of 0 or less becomes 1, one above kMaxGridColCount becomes that;
  // when the count reaches the fixed columns, the fixed-column count drops
  // to one less than the count, for the rest of the run.
  void SetColCount(long long count);

  // Any column, shown or not; empty for a cell never written or outside the
  // table.
  const std::string& Cell(int column, int row) const;
  // A cell outside the rows or beyond kMaxGridColCount is not written.
  void SetCell(int column, int row, std::string text);
  // Whether the cell takes the cursor and edits: a column right of the
  // fixed ones.
  bool Editable(int column) const { return column >= fixedCols_; }
  // Whether the cell's text is read as a number: not a fixed column, nor
  // column 0, which holds the row labels even once it is no longer fixed.
  bool HoldsNumber(int column) const { return column > 0 && column >= fixedCols_; }
  // How and why the cell is marked (base/number_note.h): a cell that holds
  // a number whose text is not read as it looks, or is empty; past the most
  // points a press reads, only a text that is not read as it looks.
  NumberMark Mark(int column, int row) const;

  friend bool operator==(const PointGrid&, const PointGrid&) = default;

 private:
  int colCount_;
  int fixedCols_;
  std::vector<std::array<std::string, kRowCount>> cells_;  // grows, never shrinks
};

}  // namespace aprox
