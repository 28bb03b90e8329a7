// The last fit for the window "Výsledek aproximace": its numbers, and the
// fit written as the given function. Computed only when asked for, so that
// "Konstrukce" pays nothing for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/program_state.h"
#include "sheet/fit_sheet.h"

namespace aprox {

inline constexpr std::string_view kNoFitYet =
    "Zatím nebyl sestrojen žádný polynom: zaškrtněte „m. nejmenších čtverců“ a\u00A0stiskněte tlačítko "
    "Konstrukce.";
inline constexpr std::string_view kFitOfEarlierPress =
    "Při posledním stisku tlačítka Konstrukce se polynom nekreslil; zde je polynom z\u00A0dřívější "
    "konstrukce.";

// The sheet of the last fit, with kFitOfEarlierPress as its note when the
// last press did not make it; before any fit only the note kNoFitYet. Its
// numbers as FitSheetOf writes them with the digits.
FitSheet ResultSheet(const ProgramState& state, int digits = 0);

// "Použít jako f(x)" after a fit whose normal equations had no unique
// solution: its coefficients are the zeros the solver leaves, no polynomial
// of the points.
inline constexpr std::string_view kNoFitToUse =
    "Polynom nelze použít jako zadanou funkci f(x): soustava normálních rovnic nemá jednoznačné řešení "
    "(matice soustavy normálních rovnic je singulární), a\u00A0tak program koeficienty nevypočítal. Pomůže "
    "nižší stupeň polynomu nebo více bodů s\u00A0různým x.";

// "Použít jako f(x)" after a fit whose normal equations overflowed: it has
// no coefficients.
inline constexpr std::string_view kOverflowedFitToUse =
    "Polynom nelze použít jako zadanou funkci f(x): čísla soustavy normálních rovnic jsou pro program "
    "příliš velká, a\u00A0tak program koeficienty nevypočítal. Pomůže posunout x blíž k\u00A0nule nebo "
    "snížit stupeň polynomu.";

// What makes the last fit the given function on the panel: the formula for
// Edit1 (FitFormula) and D(f), EditDX1 and EditDX2, set to the stored graph
// window's x range; and CheckBox2 ("zadanou funkci") ticked, so that the
// next press draws it. Nothing before any fit; only a refusal after a fit
// that has no polynomial of the points: kNoFitToUse when the solver gave
// up, kOverflowedFitToUse when the normal equations overflowed. A
// coefficient beyond the range of a 64-bit real is an overflow.
struct FunctionTexts {
  std::string formula;
  std::string domainFrom;
  std::string domainTo;
  bool CheckBox2 = false;
  std::string_view refusal;  // why the fit cannot be used; empty when it can
};
std::optional<FunctionTexts> FitAsFunction(const ProgramState& state);

}  // namespace aprox
