// The exact report of the last least-squares fit of a run, and the report
// as the JSON that --report writes and the page offers for download.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/program_state.h"
#include "exact/exact_job.h"
#include "exact/exact_report.h"

namespace aprox::exact {

// What the exact report of the last fit is made of: the fit, the graph
// window it was drawn in and the formula f(x) at its points when f can be
// evaluated at every one of them; none before any fit.
std::optional<ExactJob> LastFitJob(const ProgramState& state, std::string_view formula);

// The report as a JSON object with the keys degree, points, coefficients
// (the drawn ones, a0 first, as the shortest texts that read back),
// exact (20 significant digits), correctDigits, maxDeviationPx, condition,
// sse, rmse, r2 (of the drawn polynomial, as the result window shows them),
// degrees (degree, sse, rmse, r2, adjustedR2, looRmse), recommendedDegree
// and function (sse, r2); null where a figure does not exist, and every
// figure null before any fit.
std::string ReportJson(const ProgramState& state, const std::optional<ExactReport>& report);

}  // namespace aprox::exact
