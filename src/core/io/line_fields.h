// The fields of one line of a point set or a pasted block, as spreadsheets
// write them in CSV: a field may stand in double quotes, as a spreadsheet
// quotes one that holds the separator or a decimal comma ("1,5";"2").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace aprox::io {

// The line split at each separator that is not inside double quotes; each
// field trimmed of blanks, the quotes of a field wholly in quotes taken off
// (doubled quotes inside stay as they are: they make no number), and every
// comma left in it a decimal comma, turned into a point.
std::vector<std::string> LineFields(std::string_view line, char separator);

}  // namespace aprox::io
