// A fit as the user reads it: every number of a FitTable as Czech text, in
// tables that the window shows and that copy into a spreadsheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fit/fit_table.h"

namespace aprox {

struct TextTable {
  std::vector<std::string> header;  // empty for a table without a header row
  std::vector<std::vector<std::string>> rows;
};

struct FitSheet {
  std::string note;        // one line on top; empty when there is nothing to note
  std::string polynomial;  // "P(x) = ...", highest power first; empty before any fit
  std::string sizes;       // the degree and the number of points
  TextTable coefficients;  // power, coefficient
  TextTable points;        // i, x(i), y(i), P(x(i)), residual, its square
  TextTable summary;       // what is summed up, its value
  std::vector<std::string> warnings;  // each a line beginning "Pozor:"
};

inline constexpr std::string_view kCoefficientsTitle = "Koeficienty";
inline constexpr std::string_view kPointsTitle = "Body a odchylky";
inline constexpr std::string_view kSummaryTitle = "Celkem";

// Coefficients to 17 significant digits; x, y and P(x) in the fewest digits
// that read back as the same 64-bit real; residuals, squares and sums to 17
// significant digits. Points are numbered from 1, as in the table.
FitSheet FitSheetOf(const FitTable& table);

// The sheet as plain text: the note, the polynomial, then each table under
// its title with its cells separated by tabs, then the warnings.
std::string FitSheetText(const FitSheet& sheet);

}  // namespace aprox
