// The point table and the clipboard: blocks of cells as spreadsheets hold
// them, tab-separated fields, one line per row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace aprox::io {

// The text of a block of cells: fields joined by tabs, rows by line ends.
std::string BlockText(const std::vector<std::vector<std::string>>& rows);

struct CellText {
  int column = 0;
  int row = 0;  // 0: x, 1: y
  std::string text;
};

// What a paste does to the table: the cells it writes and the point count
// afterwards (never less than before); or an error text, and nothing.
struct PasteResult {
  std::vector<CellText> cells;
  std::int32_t pointCount = 0;
  std::string error;
};

// A block pasted at (column, row) of the table, the point columns being
// 1..15. Its fields are separated by tabs, or by semicolons as in the
// program's point sets (a first line that holds a semicolon says so), and
// may stand in double quotes (line_fields.h); blank lines are skipped. A
// block of two lines goes in as it lies, x row and y row, from row 0; a
// block of more lines with one or two fields each (one point per line), and
// any block of semicolon lines, is turned to rows; a single line goes into
// the given row. A first line or column of names (no number in it) is
// skipped; decimal commas become decimal points. The point count grows to hold the block; a block that
// needs more than 15 points, holds no number, has another shape or a field
// longer than a cell holds is refused with a message.
PasteResult PasteBlock(std::string_view text, int column, int row, std::int32_t pointCount);

// Whether a text pasted into an open cell editor goes to the table instead,
// as if no editor were open: a block (a tab or a line break in it) while the
// editor still holds the cell's own text. Into an editor being typed in, any
// text goes as it is.
bool PastesAsBlock(std::string_view text, bool editorHoldsCellText);

}  // namespace aprox::io
