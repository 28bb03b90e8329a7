// Point sets as text files: one point per line, x then y.
//
// Read: UTF-8 (a byte-order mark allowed) or windows-1250 (point_set_text.h),
// the two numbers separated by a semicolon, a tab or a comma (the first line
// that is not blank decides which), a decimal comma allowed where the
// separator is not a comma, a field in double quotes as spreadsheets write
// it (a decimal comma inside whatever the separator), an optional first
// line of column names, blank lines ignored, 2 to 15 points.
// Written: a header line "x;y", then one "x;y" line per point with decimal
// commas ("-2;5,1"), as a Czech spreadsheet reads numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/panel_inputs.h"
#include "io/read_result.h"

namespace aprox::io {

// The points as table texts, trimmed and with decimal points; or an error
// that names the line.
ReadResult<std::vector<TableCell>> ReadPointSet(std::string_view bytes);

// The file's text for the table's points, each cell's text with decimal
// commas; or an error that names the point whose cell is not a number.
ReadResult<std::string> WritePointSet(const std::vector<TableCell>& points);

}  // namespace aprox::io
