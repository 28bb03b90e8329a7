/*
 * Turns the exact report of a least-squares fit into tables and sentences for display.
 * ExactSheetOf fills an ExactSheet, leaving a table empty where the report has nothing for it, and
 * ExactSheetText writes that sheet as plain text. Numbers are rounded in the first step; the
 * second takes just the sheet and a decimal separator.
 */
#include "help/exact_sheet.h"

#include <cmath>

#include "exact/exact_text.h"

namespace aprox {
namespace {

constexpr std::string_view kNone = "–";

// A missing value, an infinity and a NaN all end as the dash, so SheetNumber gets finite numbers
// from here.
std::string Shown(const std::optional<double>& value, int digits) {
  return value && std::isfinite(*value) ? SheetNumber(*value, digits) : std::string(kNone);
}

}  // namespace

ExactSheet ExactSheetOf(const exact::ExactReport& report, const FitSheet& fitSheet, std::string_view formula,
                        int digits) {
  ExactSheet sheet;
  // Without exact coefficients their table stays empty, but the degrees and the function below are
  // still filled from the report.
  if (report.exact.empty()) {
    sheet.lines.emplace_back("Přesné řešení neexistuje: bodů s různým x je méně než stupeň polynomu + 1.");
  } else {
    sheet.coefficients.header = {"mocnina", "nakreslený koeficient", "přesný koeficient", "správných číslic"};
    // The coefficient arrays are indexed by power: degree 2 gives rows 2, 1, 0. The signed p lets
    // the loop end below 0.
    for (int p = report.degree; p >= 0; --p) {
      const auto i = static_cast<std::size_t>(p);
      sheet.coefficients.rows.push_back(
          {std::to_string(p), SheetNumber(report.drawn[i], digits),
           exact::SignificantText(report.exact[i], digits > 0 ? digits : exact::kExactDigits),
           std::to_string(report.correctDigits[i])});
    }
    const std::string deviation = Shown(report.maxDeviationPx, digits);
    sheet.lines.push_back("Největší odchylka nakreslené křivky od přesné: " + deviation + " px");
    if (report.condition) {
      // The logarithm gets at most three digits: digits 2 gives 2, 10 gives 3, and 0 gives 3.
      sheet.lines.push_back("Číslo podmíněnosti normálních rovnic κ = " + SheetNumber(*report.condition, digits) +
                            ", ztracených číslic ≈ log10 κ = " +
                            SheetNumber(exact::LostDigits(*report.condition), digits > 0 ? std::min(digits, 3) : 3));
    }
    // A missing deviation warns too; testing for it first keeps the dereference valid.
    if (!report.maxDeviationPx || *report.maxDeviationPx >= exact::kVisibleDeviationPx) {
      sheet.warnings.push_back(
          "Pozor: nakreslená křivka není polynom nejmenších čtverců: normální rovnice při výpočtu ztratily "
          "číslice a křivka se od přesného řešení liší až o " +
          deviation + " px. Přesné řešení nakreslí „Kreslit přesné řešení“ při příští Konstrukci.");
    }
  }
  if (!report.degrees.empty()) {
    sheet.degrees.header = {"stupeň", "SSE", "RMSE", "R²", "upravený R²", "RMSE při vynechání bodu", ""};
    for (const exact::DegreeRow& row : report.degrees) {
      sheet.degrees.rows.push_back({std::to_string(row.degree), SheetNumber(row.sse, digits),
                                    SheetNumber(row.rmse, digits), Shown(row.r2, digits), Shown(row.adjustedR2, digits),
                                    Shown(row.looRmse, digits),
                                    report.recommendedDegree == row.degree ? std::string(kRecommendedDegree) : ""});
      // Keeps degreeOfRow parallel to the rows, so that a row's index finds its degree.
      sheet.degreeOfRow.push_back(row.degree);
    }
  }
  if (report.function) {
    sheet.function.header = {"", "SSE", "R²"};
    // Relies on the row order of the fit's summary; at() throws if a row or cell is missing.
    sheet.function.rows.push_back(
        {"nakreslený polynom", fitSheet.summary.rows.at(0).at(1), fitSheet.summary.rows.at(2).at(1)});
    sheet.function.rows.push_back({"f(x) = " + std::string(formula), SheetNumber(report.function->sse, digits),
                                   Shown(report.function->r2, digits)});
  } else if (!formula.empty()) {
    sheet.lines.emplace_back("Vaši funkci f(x) nelze vyčíslit ve všech bodech.");
  }
  return sheet;
}

std::string ExactSheetText(const ExactSheet& sheet, char decimalSeparator) {
  std::string text;
  AppendTextTable(text, kExactTitle, sheet.coefficients, decimalSeparator);
  // Without coefficient rows the title is still written, to head the lines below.
  if (sheet.coefficients.rows.empty()) text += "\n" + std::string(kExactTitle) + "\n";
  for (const std::string& line : sheet.lines) text += line + "\n";
  for (const std::string& warning : sheet.warnings) text += warning + "\n";
  AppendTextTable(text, kDegreesTitle, sheet.degrees, decimalSeparator);
  AppendTextTable(text, kFunctionTitle, sheet.function, decimalSeparator);
  return text;
}

}  // namespace aprox
