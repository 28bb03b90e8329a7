#include "commands/commands.h"
#include "sheet/fit_sheet.h"
#include "fit/fit_table.h"

namespace aprox {

std::string FitSummary(const ProgramState& state) {
  return state.LastFit ? FitSheetOf(TabulateFit(*state.LastFit)).inWords : std::string();
}

}  // namespace aprox
