#include "commands/commands.h"
#include "fit/fit_report.h"

namespace aprox {

std::string FitSummary(const ProgramState& state) {
  return state.LastFit ? FitReportText(DescribeFit(*state.LastFit)) : std::string();
}

}  // namespace aprox
