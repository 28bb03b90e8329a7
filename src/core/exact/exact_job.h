// The exact report's work and its answer as bytes. The page hands the work
// of its last fit to a worker running the same core and shows the answer,
// so that its own thread never waits for the exact solution. What one build
// encodes it reads back exactly; any other bytes are refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/exact_report.h"
#include "fit/fit_report.h"

namespace aprox::exact {

// What MakeExactReport takes.
struct ExactJob {
  FitRecord fit;
  PlotWindow window;
  std::optional<std::vector<double>> functionValues;
};

inline ExactReport MakeExactReport(const ExactJob& job) {
  return MakeExactReport(job.fit, job.window, job.functionValues);
}

std::string EncodeJob(const ExactJob& job);
std::optional<ExactJob> DecodeJob(std::string_view bytes);

std::string EncodeReport(const ExactReport& report);
std::optional<ExactReport> DecodeReport(std::string_view bytes);

}  // namespace aprox::exact
