/*
 * Describes the last stored fit in words by tabulating it; without one, returns empty text.
 */
#include "commands/commands.h"
#include "fit/fit_table.h"
#include "sheet/fit_sheet.h"

namespace aprox {

std::string FitSummary(const ProgramState& state) {
  return state.LastFit ? FitSheetOf(TabulateFit(*state.LastFit)).inWords : std::string();
}

}  // namespace aprox
