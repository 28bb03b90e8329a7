// The sheet of "Výsledek aproximace" as rich text: the note in italics, the
// polynomial in bold over its sizes, each table under its title (numbers
// right-aligned, a header row in bold), the warnings in dark red.
#pragma once

#include <string>

#include "fit/fit_sheet.h"

namespace aprox {

std::string FitSheetHtml(const FitSheet& sheet);

}  // namespace aprox
