/*
 * Presents the last fit as a sheet of numbers or as panel texts, reading the state without
 * changing it.
 */
#include "commands/fit_result.h"

#include "base/real_text.h"
#include "fit/fit_formula.h"
#include "fit/fit_table.h"

namespace aprox {

FitSheet ResultSheet(const ProgramState& state, int digits) {
  FitSheet sheet;
  if (state.LastFit) sheet = FitSheetOf(TabulateFit(*state.LastFit), digits);
  if (!state.LastFit) {
    sheet.note = kNoFitYet;
  } else if (!state.FitDrawnByLastPress) {
    sheet.note = kFitOfEarlierPress;
  }
  return sheet;
}

std::optional<FunctionTexts> FitAsFunction(const ProgramState& state) {
  if (!state.LastFit) return std::nullopt;
  // Tested before solverGaveUp, which DrawFitLayer leaves false when building the equations
  // overflows; the other order would still need both tests.
  if (state.LastFit->overflowed) return FunctionTexts{.refusal = kOverflowedFitToUse};
  if (state.LastFit->solverGaveUp) return FunctionTexts{.refusal = kNoFitToUse};
  return FunctionTexts{FitFormula(state.LastFit->solved), ShortestText(state.GraphX1), ShortestText(state.GraphX2),
                       /*CheckBox2=*/true};
}

}  // namespace aprox
