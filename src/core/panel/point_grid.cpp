/*
 * Stores cell texts apart from the shown column count, so changing the count never touches a text.
 * Storage grows on the first non-empty write to a column, and reads outside it yield an empty
 * string.
 */
#include "panel/point_grid.h"

#include <algorithm>

#include "base/real.h"

namespace aprox {

// colCount_ is declared first and so is already limited when fixedCols_ uses it; at least one
// column stays unfixed.
PointGrid::PointGrid(int colCount, int fixedCols)
    : colCount_(std::clamp(colCount, 1, kMaxGridColCount)), fixedCols_(std::clamp(fixedCols, 0, colCount_ - 1)) {}

void PointGrid::SetColCount(long long count) {
  colCount_ = static_cast<int>(std::clamp<long long>(count, 1, kMaxGridColCount));
  // Only ever lowers the number: with one fixed column, a count of 1 makes it 0, and a later count
  // of 10 leaves it 0.
  if (colCount_ <= fixedCols_) fixedCols_ = colCount_ - 1;
}

// The reference may dangle after a SetCell that grows the storage.
const std::string& PointGrid::Cell(int column, int row) const {
  static const std::string kEmpty;
  if (column < 0 || static_cast<std::size_t>(column) >= cells_.size() || row < 0 || row >= kRowCount) return kEmpty;
  return cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

NumberMark PointGrid::Mark(int column, int row) const {
  if (!HoldsNumber(column)) return {};
  return column <= kBufferSize ? PointCellMark(Cell(column, row)) : NumberTextMark(Cell(column, row));
}

void PointGrid::SetCell(int column, int row, std::string text) {
  if (column < 0 || column >= kMaxGridColCount || row < 0 || row >= kRowCount) return;
  if (cells_.size() <= static_cast<std::size_t>(column)) {
    // Clearing a column that has no storage needs no growth, as it already reads as empty.
    if (text.empty()) return;
    cells_.resize(static_cast<std::size_t>(column) + 1);
  }
  cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = std::move(text);
}

}  // namespace aprox
