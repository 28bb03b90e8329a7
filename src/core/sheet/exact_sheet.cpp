/*
 * Turns an ExactReport into the texts the user reads, and writes those texts out as plain text.
 * ExactSheetOf fills the sheet section by section: coefficients with the deviation and condition
 * number, then the table of degrees, then the typed function. Each section depends on what the
 * report holds, so a missing one leaves its table empty, and AppendTextTable skips empty tables.
 * The function section also takes cells from the finished FitSheet, so that sheet has to be built
 * first, with the same digits if the figures are to match.
 */
#include "sheet/exact_sheet.h"

#include <cmath>

#include "base/real_text.h"
#include "exact/exact_text.h"

namespace aprox {
namespace {

constexpr std::string_view kNone = "–";
// What the user does to see the exact polynomial, closing a warning.
constexpr std::string_view kDrawExact =
    "Přesný polynom nakreslíte, když zaškrtnete „Kreslit přesné řešení“ a stisknete tlačítko Konstrukce.";

// A missing value and one that is not finite both become the dash; TooLarge tells them apart for
// the warning.
std::string Shown(const std::optional<double>& value, int digits) {
  return value && std::isfinite(*value) ? SheetNumber(*value, digits) : std::string(kNone);
}

// A missing value does not count as too large, so a dash that merely means "no value" raises no
// warning.
bool TooLarge(const std::optional<double>& value) { return value && !std::isfinite(*value); }

// Why the distance of the curves was not measured, to follow "protože".
std::string_view DeviationFaultText(exact::DeviationFault fault) {
  switch (fault) {
    case exact::DeviationFault::kFlatWindow: return "rozsah osy y grafu je nulový";
    case exact::DeviationFault::kWideWindow: return "rozsah osy y grafu je pro program příliš velký";
    case exact::DeviationFault::kNotComputed:
      return "nakreslený polynom nebyl spočítán: čísla soustavy normálních rovnic jsou pro program příliš velká";
    case exact::DeviationFault::kCurveTooLarge:
      return "hodnoty nakreslené křivky jsou v některých x pro program příliš velké";
    case exact::DeviationFault::kTooLarge:
    // Both leave the switch for the general wording below, so the caller gets a reason to put
    // after "protože" whatever the fault.
    case exact::DeviationFault::kNone: break;
  }
  return "rozdíl je pro program příliš velký";
}

}  // namespace

ExactSheet ExactSheetOf(const exact::ExactReport& report, const FitSheet& fitSheet, std::string_view formula,
                        int digits) {
  ExactSheet sheet;
  // Without a unique solution there are no coefficients to list, but the degrees and the function
  // further down are still reported.
  if (report.exact.empty()) {
    sheet.lines.emplace_back(
        "Přesné řešení není určeno jednoznačně: bodů s různým x je méně než stupeň polynomu + 1, a soustava "
        "normálních rovnic proto má nekonečně mnoho řešení. Snižte stupeň polynomu nebo přidejte body s jiným x.");
  } else {
    sheet.coefficients.header = {"exponent", "vypočtený koeficient", "přesný koeficient", "počet správných číslic"};
    const bool drawn = !report.drawn.empty();
    // Rows run from the highest power down, while drawn, exact and correctDigits are indexed by
    // the power itself: degree 2 reads indexes 2, 1, 0.
    for (int p = report.degree; p >= 0; --p) {
      const auto i = static_cast<std::size_t>(p);
      sheet.coefficients.rows.push_back(
          {std::to_string(p), drawn ? SheetNumber(report.drawn[i], digits) : std::string(kNone),
           exact::SignificantText(report.exact[i], digits > 0 ? digits : exact::kExactDigits),
           drawn ? std::to_string(report.correctDigits[i]) : std::string(kNone)});
    }
    if (report.maxDeviationPx) {
      const std::string deviation = ProseText(SheetNumber(*report.maxDeviationPx, digits));
      sheet.lines.push_back("Nakreslená křivka se od přesné liší nejvýše o " + deviation +
                            " px (svisle, v celém rozsahu osy x).");
      // Compares the unrounded deviation, so the number of digits chosen for display never decides
      // whether the warning appears.
      if (*report.maxDeviationPx >= exact::kVisibleDeviationPx) {
        sheet.warnings.push_back(
            "Pozor: nakreslená (modrá) křivka se od přesného polynomu nejmenších čtverců viditelně liší, až o " +
            deviation +
            " px, protože program zaokrouhlováním při uložení čísel a při řešení soustavy normálních rovnic "
            "ztratil příliš mnoho platných číslic. " +
            std::string(kDrawExact));
      }
    } else {
      const std::string why(DeviationFaultText(report.deviationFault));
      sheet.lines.push_back("Rozdíl nakreslené křivky od přesné nelze změřit, protože " + why + ".");
      // A deviation that could not be measured may still be a visible one, so this case warns as
      // well and offers the same way to see the exact curve.
      sheet.warnings.push_back(
          "Pozor: rozdíl nakreslené křivky od přesného polynomu nejmenších čtverců nelze změřit, protože " + why +
          ". " + std::string(kDrawExact));
    }
    if (report.condition) {
      // The estimate is only approximate, so it gets at most 3 digits: a choice of 10 or 0 gives
      // 3, a choice of 2 would give 2.
      const int lostDigits = digits > 0 ? std::min(digits, 3) : 3;
      sheet.lines.push_back("Přesné číslo podmíněnosti matice soustavy normálních rovnic κ = " +
                            ProseText(SheetNumber(*report.condition, digits)) +
                            "; při řešení soustavy se může ztratit až asi log₁₀ κ ≈ " +
                            ProseText(SheetNumber(exact::LostDigits(*report.condition), lostDigits)) +
                            " platných číslic z asi 19.");
    } else {
      sheet.lines.push_back(
          "Přesné číslo podmíněnosti matice soustavy normálních rovnic κ je pro program příliš velké (přesahuje " +
          std::string(kLargestReal) + ").");
    }
  }
  if (!report.degrees.empty()) {
    sheet.degrees.header = {"stupeň", "S", "√(S/n)", "R²", "upravený R²", "chyba při vynechání bodu", ""};
    bool tooLargeInTable = false;
    for (const exact::DegreeRow& row : report.degrees) {
      // The mark has to stay the last cell, because the HTML table finds the recommended row by
      // comparing row.back() with kRecommendedDegree. Without a recommended degree no row matches
      // and every mark is empty.
      sheet.degrees.rows.push_back({std::to_string(row.degree), Shown(row.sse, digits), Shown(row.rmse, digits),
                                    Shown(row.r2, digits), Shown(row.adjustedR2, digits), Shown(row.looRmse, digits),
                                    report.recommendedDegree == row.degree ? std::string(kRecommendedDegree) : ""});
      // Pushed together with the row, since the HTML table takes the degree for a row's link from
      // the same index here.
      sheet.degreeOfRow.push_back(row.degree);
      if (TooLarge(row.sse) || TooLarge(row.rmse) || TooLarge(row.r2) || TooLarge(row.adjustedR2) ||
          TooLarge(row.looRmse)) {
        tooLargeInTable = true;
      }
    }
    sheet.lines.push_back("V tabulce stupňů je S součet čtverců odchylek a √(S/n) střední kvadratická odchylka" +
                          (report.recommendedDegree
                               ? "; doporučený stupeň " + std::to_string(*report.recommendedDegree) +
                                     " má nejmenší chybu při vynechání bodu."
                               : std::string(".")));
    if (tooLargeInTable) {
      sheet.warnings.push_back("Pozor: některá čísla tabulky stupňů jsou pro program příliš velká (přesahují " +
                               std::string(kLargestReal) + "), místo nich je v tabulce „–“.");
    }
  }
  if (report.function) {
    sheet.function.header = {"", "S", "R²"};
    // The fit's summary has no rows when its equations overflowed. Otherwise row 0 is the sum of
    // squares and row 2 is R², an order fixed in FitSheetOf; changing it there would put wrong
    // figures here.
    const bool fitShown = !fitSheet.summary.rows.empty();
    sheet.function.rows.push_back({"nakreslený polynom", fitShown ? fitSheet.summary.rows[0][1] : std::string(kNone),
                                   fitShown ? fitSheet.summary.rows[2][1] : std::string(kNone)});
    sheet.function.rows.push_back(
        {"f(x) = " + std::string(formula), Shown(report.function->sse, digits), Shown(report.function->r2, digits)});
  } else if (!formula.empty()) {
    // Reached only when a formula was typed but the report has no figures for it; an empty formula
    // adds no line.
    sheet.lines.emplace_back(
        "Zadanou funkci f(x) nelze vyčíslit ve všech bodech, a proto ji nelze s polynomem srovnat.");
  }
  return sheet;
}

std::string ExactSheetText(const ExactSheet& sheet, char decimalSeparator) {
  std::string text;
  AppendTextTable(text, kExactTitle, sheet.coefficients, decimalSeparator);
  // AppendTextTable writes no title for a table without rows, so it is written here to keep the
  // explaining lines under their heading.
  if (sheet.coefficients.rows.empty()) text += "\n" + std::string(kExactTitle) + "\n";
  // Only table cells get decimalSeparator; these sentences are written as they stand.
  for (const std::string& line : sheet.lines) text += line + "\n";
  for (const std::string& warning : sheet.warnings) text += warning + "\n";
  AppendTextTable(text, kDegreesTitle, sheet.degrees, decimalSeparator);
  AppendTextTable(text, kFunctionTitle, sheet.function, decimalSeparator);
  return text;
}

}  // namespace aprox
