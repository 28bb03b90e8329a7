// The sheet of "Výsledek aproximace" as rich text: the note in italics, the
// polynomial in bold over its sizes, each table under its title (numbers
// right-aligned with a decimal comma, a header row in bold), the warnings in dark red. No number
// breaks across lines (sheet/unbroken_numbers.h).
#pragma once

#include <string>

#include <string_view>

#include "sheet/exact_sheet.h"
#include "sheet/fit_sheet.h"

namespace aprox {

std::string FitSheetHtml(const FitSheet& sheet);

// The exact solution under it: its tables and lines as the fit's, the
// degree of each row of the table of degrees a link "stupen:N" that
// chooses it, the recommended row in bold.
inline constexpr std::string_view kDegreeLink = "stupen:";
std::string ExactSheetHtml(const ExactSheet& sheet);
// In its place while it is computed: its title over a note in italics.
std::string ExactPendingHtml();

}  // namespace aprox
