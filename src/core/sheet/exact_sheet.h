// The exact solution in "Výsledek aproximace": the exact coefficients beside
// the drawn ones with their correct digits, the drawn curve's distance from
// the exact one, the condition number, the table of degrees with the
// recommended one, and the typed function against the fit. Every number
// with the digits the user chose.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/exact_report.h"
#include "sheet/fit_sheet.h"

namespace aprox {

inline constexpr std::string_view kExactTitle = "Přesné řešení";
inline constexpr std::string_view kDegreesTitle = "Stupně polynomu";
inline constexpr std::string_view kFunctionTitle = "Zadaná funkce f(x)";
inline constexpr std::string_view kRecommendedDegree = "doporučený stupeň";
// Shown while the exact solution is computed.
inline constexpr std::string_view kExactPending = "Počítá se přesné řešení…";

// The precisions offered: significant digits, 0 for all of them.
struct DigitChoice {
  int digits;
  std::string_view caption;
};
inline constexpr DigitChoice kDigitChoices[] = {
    {4, "4 platné číslice"}, {6, "6 platných číslic"}, {10, "10 platných číslic"}, {0, "všechny číslice"}};

struct ExactSheet {
  TextTable coefficients;             // power, drawn, exact, correct digits
  std::vector<std::string> lines;     // deviation and condition number, or why there is no exact solution
  std::vector<std::string> warnings;  // each beginning "Pozor:"
  TextTable degrees;                  // degree, its sums and R², the leave-one-out error, the mark
  std::vector<int> degreeOfRow;       // the degree each row of degrees stands for
  TextTable function;                 // the fit and f(x): sum of squared residuals and R²; empty when f has no values
};

// The report's figures as texts. drawnSse and drawnR2 are the fit's own, as
// its sheet shows them; formula is f(x) as typed.
ExactSheet ExactSheetOf(const exact::ExactReport& report, const FitSheet& fitSheet, std::string_view formula,
                        int digits);

// The sheet as plain text, as FitSheetText writes a fit's.
std::string ExactSheetText(const ExactSheet& sheet, char decimalSeparator);

}  // namespace aprox
