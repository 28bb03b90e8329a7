// The whole exact report (bench/certified_fit.h): the target is 20 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "certified_fit.h"
#include "exact/exact_report.h"

namespace {

void BM_ExactReport15PointsDegree10(benchmark::State& state) {
  const aprox::FitRecord fit = aprox::bench::CertifiedFit();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        aprox::exact::MakeExactReport(fit, aprox::bench::kCertifiedWindow, std::vector<double>(15, 0.85)));
  }
}
BENCHMARK(BM_ExactReport15PointsDegree10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
