// The whole exact report (bench/certified_fit.h): the target is 20 ms. And
// the report of 15 x from 1e-300 to 1.5e200 at degree 10, whose scaled
// integers have thousands of bits.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "certified_fit.h"
#include "exact/exact_report.h"
#include "fit/least_squares.h"

namespace {

void BM_ExactReport15PointsDegree10(benchmark::State& state) {
  const aprox::FitRecord fit = aprox::bench::CertifiedFit();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        aprox::exact::MakeExactReport(fit, aprox::bench::kCertifiedWindow, std::vector<double>(15, 0.85)));
  }
}
BENCHMARK(BM_ExactReport15PointsDegree10)->Unit(benchmark::kMillisecond);

aprox::FitRecord HugeRangeFit() {
  aprox::FitRecord fit;
  fit.pointCount = 15;
  for (int i = 0; i < 15; ++i) {
    const double x = i == 14 ? 1.5e200 : std::pow(10.0, -300.0 + i * 500.0 / 14);
    fit.points[static_cast<std::size_t>(i)] = {x, 0.1 * i + 1, 0};
  }
  fit.built.FitDegree = 10;
  aprox::BuildNormalEquations(fit.built, fit.points, fit.pointCount);
  fit.solved = fit.built;
  fit.solverGaveUp = !aprox::SolveGauss(fit.solved);
  return fit;
}

void BM_ExactReportHugeRange(benchmark::State& state) {
  const aprox::FitRecord fit = HugeRangeFit();
  for (auto _ : state) {
    benchmark::DoNotOptimize(aprox::exact::MakeExactReport(fit, {-1, 2e200, -1, 3}, std::nullopt));
  }
}
BENCHMARK(BM_ExactReportHugeRange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
