// The time of the whole exact report (bench/certified_fit.h), measured the
// same way in the desktop build and in the WebAssembly build (run under
// node), so that scripts/bench can set the two side by side. Prints the
// median of several reports in milliseconds, after a warm-up.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "certified_fit.h"

int main() {
  constexpr int kRounds = 9;
  constexpr int kWarmUp = 3;
  const aprox::FitRecord fit = aprox::bench::CertifiedFit();
  const std::vector<double> function(15, 0.85);
  std::size_t rows = 0;
  for (int i = 0; i < kWarmUp; ++i)
    rows += aprox::exact::MakeExactReport(fit, aprox::bench::kCertifiedWindow, function).degrees.size();
  std::vector<double> perReport;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    rows += aprox::exact::MakeExactReport(fit, aprox::bench::kCertifiedWindow, function).degrees.size();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    perReport.push_back(spent.count());
  }
  if (rows != 10u * (kRounds + kWarmUp)) {
    std::fprintf(stderr, "the report lacks degrees\n");
    return 1;
  }
  std::nth_element(perReport.begin(), perReport.begin() + kRounds / 2, perReport.end());
  std::printf("%.2f\n", perReport[kRounds / 2]);
  return 0;
}
