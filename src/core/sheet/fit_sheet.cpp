/*
 * Turns a FitTable into texts once, so that the window, the copied text and the tooltip show the
 * same figures. FitSheetOf formats the numbers through SheetNumber, fills the tables, collects the
 * warnings and last of all joins the main facts into inWords. FitSheetText later lays the finished
 * sheet out as tab-separated text and swaps decimal points only there, through CellText. An
 * overflowed fit yields just its note, and the empty polynomial tells the writers to stop after
 * it.
 */
#include "sheet/fit_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/ext_math.h"
#include "base/real_text.h"
#include "base/text_to_real.h"

namespace aprox {
namespace {

constexpr std::string_view kCannotTell = "nelze určit";

// Pieces are appended one at a time: "literal" + std::string chains make
// GCC 12 at -O3 warn falsely (-Wrestrict).
void Append(std::string& text, std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) text += piece;
}

// The sign is written apart from the absolute value, so terms join without "+ -". Coefficients are
// stored highest power first: 2, -3, 1 at degree 2 read "P(x) = 2*x^2 - 3*x + 1".
std::string Polynomial(const FitReport& report, int digits) {
  std::string text = "P(x) =";
  for (std::int32_t q = 0; q <= report.degree; ++q) {
    const std::int32_t power = report.degree - q;
    const Ext c = report.coeffs[q];
    const bool negative = c < 0;
    Append(text, {q == 0 ? (negative ? " -" : " ") : (negative ? " - " : " + "), SheetNumber(Abs(c), digits)});
    if (power >= 1) Append(text, {"*x"});
    if (power >= 2) Append(text, {"^", std::to_string(power)});
  }
  return text;
}

std::string InterpolationWarning(const FitTable& table) {
  std::string text;
  // Fewer distinct x than points means some points share an x. With 4 points on 3 distinct x and
  // degree 2, the curve meets the mean of the shared pair, so the residuals need not vanish and
  // the other wording applies.
  const bool repeatedX = table.report.distinctX < table.report.pointCount;
  Append(text, {"Pozor: počet bodů s různým x je právě stupeň polynomu + 1 (", std::to_string(table.report.distinctX),
                "), polynom proto "});
  if (repeatedX) {
    Append(text, {"v každém z těchto x prochází průměrem jeho hodnot y (interpolace); odchylky ukazují jen to, "
                  "jak se liší hodnoty y u stejných x, ne to, jak dobře polynom data vystihuje."});
  } else {
    Append(text, {"prochází všemi body (interpolace); součet čtverců odchylek je tu nulový (program může kvůli "
                  "zaokrouhlování ukázat nepatrné číslo) a nic neříká o tom, jak dobře polynom data vystihuje."});
  }
  return text;
}

// The lines of the tooltip and of the command line's output.
std::string InWords(const FitSheet& sheet, const FitTable& table) {
  // Reads the polynomial, sizes, summary rows 0 and 2 and the warnings, so all of them must be
  // filled before the call.
  std::string text = sheet.polynomial;
  Append(text, {"\n", sheet.sizes});
  Append(text, {"\nSoučet čtverců odchylek: ", sheet.summary.rows[0][1]});
  const std::string& rSquared = sheet.summary.rows[2][1];
  // The equals sign is written only before a number; otherwise the cell holds words such as "nelze
  // určit" and the line ends as a sentence.
  if (table.hasRSquared && std::isfinite(table.rSquared)) {
    Append(text, {"\nKoeficient determinace R² = ", rSquared});
  } else {
    Append(text, {"\nKoeficient determinace R² ", rSquared, "."});
  }
  for (const std::string& warning : sheet.warnings) Append(text, {"\n", warning});
  return text;
}

}  // namespace

std::string SheetNumber(Ext value, int digits) {
  return digits > 0 ? RoundedText(value, digits) : ShortestExtText(value);
}

std::string SheetNumber(double value, int digits) {
  return digits > 0 ? RoundedText(value, digits) : ShortestText(value);
}

FitSheet FitSheetOf(const FitTable& table, int digits) {
  const FitReport& report = table.report;
  FitSheet sheet;
  // The early return leaves the polynomial and all tables empty. FitSheetText relies on that to
  // write the note alone, and ExactSheetOf to show dashes for the fit.
  if (report.overflowed) {
    sheet.note = kEquationsOverflowed;
    sheet.inWords = kEquationsOverflowed;
    return sheet;
  }
  sheet.polynomial = Polynomial(report, digits);
  Append(sheet.sizes,
         {"Počet bodů: ", std::to_string(report.pointCount), ", stupeň polynomu: ", std::to_string(report.degree)});

  sheet.coefficients.header = {"exponent", "koeficient"};
  for (std::int32_t q = 0; q <= report.degree; ++q) {
    sheet.coefficients.rows.push_back({std::to_string(report.degree - q), SheetNumber(report.coeffs[q], digits)});
  }

  sheet.points.header = {"i", "x(i)", "y(i)", "P(x(i))", "y(i) − P(x(i))", "(y(i) − P(x(i)))²"};
  for (std::size_t k = 0; k < table.rows.size(); ++k) {
    const FitTableRow& row = table.rows[k];
    std::vector<std::string> cells{std::to_string(k + 1), SheetNumber(row.x, digits), SheetNumber(row.y, digits)};
    if (row.value) {
      cells.insert(cells.end(), {SheetNumber(*row.value, digits), SheetNumber(row.residual, digits),
                                 SheetNumber(row.square, digits)});
    } else {
      // One text and two blanks keep the row at six cells, in line with the header.
      cells.insert(cells.end(), {"příliš velké", "", ""});
    }
    sheet.points.rows.push_back(std::move(cells));
  }

  // A sum that is not finite is shown in words here, and the warning further down names it.
  const auto sum = [&](double value) {
    return std::isfinite(value) ? SheetNumber(value, digits) : std::string(kCannotTell);
  };
  // The order of the rows matters: InWords and ExactSheetOf pick the sum of squares and R² by the
  // indexes 0 and 2.
  sheet.summary.rows = {
      {"Součet čtverců odchylek", sum(table.residualSquares)},
      {"Střední kvadratická odchylka", sum(table.rootMeanSquare)},
      {"Koeficient determinace R²", table.hasRSquared    ? sum(table.rSquared)
                                    : table.report.sameY ? std::string(kCannotTell) + " (všechna y jsou stejná)"
                                                         : std::string(kCannotTell)},
  };

  sheet.warnings = FitWarnings(report);
  if (table.interpolates) sheet.warnings.push_back(InterpolationWarning(table));
  std::vector<std::string_view> tooLarge;
  if (!table.complete) tooLarge.emplace_back("hodnota polynomu v některých bodech");
  if (!std::isfinite(table.residualSquares)) tooLarge.emplace_back("součet čtverců odchylek");
  if (!std::isfinite(table.rootMeanSquare)) tooLarge.emplace_back("střední kvadratická odchylka");
  // Without an R² the summary already says it cannot be determined, and size need not be the
  // reason, so it is listed only when it exists and is not finite.
  if (table.hasRSquared && !std::isfinite(table.rSquared)) tooLarge.emplace_back("koeficient determinace R²");
  if (!tooLarge.empty()) {
    std::string warning;
    Append(warning, {"Pozor: tato čísla jsou pro program příliš velká (přesahují ", kLargestReal,
                     "), a proto je nelze uvést: "});
    // Joins the names into one sentence, with a comma before each but the first.
    for (std::size_t i = 0; i < tooLarge.size(); ++i) Append(warning, {i == 0 ? "" : ", ", tooLarge[i]});
    warning += '.';
    sheet.warnings.push_back(std::move(warning));
  }
  // Done last, because it quotes the summary and repeats every warning gathered above.
  sheet.inWords = InWords(sheet, table);
  return sheet;
}

std::string CellText(const std::string& cell, char decimalSeparator) {
  // The whole cell must be a number for its point to change: with a comma "0.5" becomes "0,5",
  // while a cell of words keeps its points.
  if (decimalSeparator == '.' || !IsWholeNumber(cell)) return cell;
  std::string text = cell;
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

char SheetSeparator(std::string_view localeSeparator) {
  // The cast matters where char is signed: a byte from 0x80 up would be negative there and pass as
  // ASCII. An empty or multi-byte separator falls back to the point.
  const bool ascii = localeSeparator.size() == 1 && static_cast<unsigned char>(localeSeparator[0]) < 0x80;
  return ascii ? localeSeparator[0] : '.';
}

void AppendTextTable(std::string& text, std::string_view title, const TextTable& table, char decimalSeparator) {
  // Returning before the title keeps headings without content out of the text.
  if (table.rows.empty()) return;
  Append(text, {"\n", title, "\n"});
  const auto appendRow = [&](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i)
      Append(text, {i == 0 ? "" : "\t", CellText(cells[i], decimalSeparator)});
    text += '\n';
  };
  // Tables such as the summary have no header, and an empty one would otherwise leave a blank line
  // under the title.
  if (!table.header.empty()) appendRow(table.header);
  for (const std::vector<std::string>& row : table.rows) appendRow(row);
}

std::string FitSheetText(const FitSheet& sheet, char decimalSeparator) {
  std::string text;
  if (!sheet.note.empty()) Append(text, {sheet.note, "\n"});
  if (sheet.polynomial.empty()) return text;
  // Separates the note from the polynomial; without a note the text starts with the polynomial
  // itself.
  if (!text.empty()) text += '\n';
  Append(text, {sheet.polynomial, "\n", sheet.sizes, "\n"});
  AppendTextTable(text, kCoefficientsTitle, sheet.coefficients, decimalSeparator);
  AppendTextTable(text, kPointsTitle, sheet.points, decimalSeparator);
  AppendTextTable(text, kSummaryTitle, sheet.summary, decimalSeparator);
  // The blank line sets the warnings apart from the last table, whose rows end with a single line
  // break.
  if (!sheet.warnings.empty()) text += '\n';
  for (const std::string& warning : sheet.warnings) Append(text, {warning, "\n"});
  return text;
}

}  // namespace aprox
