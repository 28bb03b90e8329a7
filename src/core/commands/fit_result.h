// The last fit for the window "Výsledek aproximace": its numbers, and the
// fit written as the given function. Computed only when asked for, so that
// "Konstrukce" pays nothing for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/program_state.h"
#include "fit/fit_sheet.h"

namespace aprox {

inline constexpr std::string_view kNoFitYet =
    "Zatím nebyl sestrojen žádný polynom: zaškrtněte „m. nejmenších čtverců“ a stiskněte „Konstrukce“.";
inline constexpr std::string_view kFitOfEarlierPress =
    "Poslední stisk „Konstrukce“ polynom nekreslil; zde je polynom z dřívějšího stisku.";

// The sheet of the last fit, with kFitOfEarlierPress as its note when the
// last press did not make it; before any fit only the note kNoFitYet. Its
// numbers as FitSheetOf writes them with the digits.
FitSheet ResultSheet(const ProgramState& state, int digits = 0);

// What makes the last fit the given function on the panel: the formula for
// Edit1 (FitFormula) and D(f), EditDX1 and EditDX2, set to the stored graph
// window's x range; and CheckBox2 ("zadanou funkci") ticked, so that the
// next press draws it. Nothing before any fit and after a fit whose normal
// equations overflowed, which has no coefficients. A coefficient beyond the
// range of a 64-bit real is an overflow.
struct FunctionTexts {
  std::string formula;
  std::string domainFrom;
  std::string domainTo;
  bool CheckBox2 = false;
};
std::optional<FunctionTexts> FitAsFunction(const ProgramState& state);

}  // namespace aprox
