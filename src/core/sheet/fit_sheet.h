// A fit as the user reads it: every number of a FitTable as text, in tables
// that the window shows and that copy into a spreadsheet, and the same
// figures in words for the tooltip of the fit controls and the command
// line's output. Each number has one text wherever it is shown: the shortest
// that reads back as the same real, with a decimal point (a comma in the
// window's tables, CellText).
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
  std::string note;                   // one line on top; empty when there is nothing to note
  std::string polynomial;             // "P(x) = ...", highest power first; empty before any fit
  std::string sizes;                  // the number of points and the degree
  TextTable coefficients;             // exponent, coefficient
  TextTable points;                   // i, x(i), y(i), P(x(i)), residual, its square
  TextTable summary;                  // what is summed up, its value
  std::vector<std::string> warnings;  // each a line beginning "Pozor:"
  // The fit in words, one fact per line, its warnings last: the polynomial,
  // the sizes, the sum of squared residuals and R², with the texts above.
  std::string inWords;
};

inline constexpr std::string_view kCoefficientsTitle = "Koeficienty";
// The largest 64-bit real, as the texts that name the limit write it.
inline constexpr std::string_view kLargestReal = "asi 1,8 · 10³⁰⁸";
// The note of a fit whose normal equations overflowed.
inline constexpr std::string_view kEquationsOverflowed =
    "Polynom metodou nejmenších čtverců nelze spočítat: čísla soustavy normálních rovnic jsou pro program "
    "příliš velká (přesahují asi 1,2 · 10⁴⁹³²). Pomůže posunout x blíž k nule nebo snížit stupeň polynomu.";
inline constexpr std::string_view kPointsTitle = "Body a odchylky";
inline constexpr std::string_view kSummaryTitle = "Souhrn";

// Coefficients, residuals and squares in the fewest digits that read back
// as the same extended real; x, y, P(x) and the sums in the fewest that read
// back as the same 64-bit real; or, with digits above 0, every number
// rounded to that many significant digits. Points are numbered from 1, as in
// the table. A number beyond the range of a 64-bit real is not shown, and a
// warning names it. For a fit whose normal equations overflowed, only the
// note kEquationsOverflowed, which is also the fit in words.
FitSheet FitSheetOf(const FitTable& table, int digits = 0);

// A number as a sheet shows it: the shortest text that reads back (digits
// 0), or rounded to the significant digits.
std::string SheetNumber(Ext value, int digits);
std::string SheetNumber(double value, int digits);

// The sheet as plain text: the note, the polynomial, then each table under
// its title with its cells separated by tabs, then the warnings. The numbers
// of the tables are written with decimalSeparator, the separator of the
// spreadsheet they are meant for.
std::string FitSheetText(const FitSheet& sheet, char decimalSeparator = '.');

// The separator FitSheetText is given for the decimal separator of the
// user's locale, as UTF-8: that one when it is a single ASCII character,
// else the point, which every spreadsheet reads.
char SheetSeparator(std::string_view localeSeparator);

// A cell that is a number, with its decimal point replaced; any other cell
// as it is.
std::string CellText(const std::string& cell, char decimalSeparator);

// A table as FitSheetText writes it: a blank line, the title, then a line
// of tab-separated cells per row; nothing for a table without rows.
void AppendTextTable(std::string& text, std::string_view title, const TextTable& table, char decimalSeparator);

}  // namespace aprox
