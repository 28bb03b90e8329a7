// The formula engine per call, as the function layer uses it (normalize,
// compile and evaluate anew), side by side with muparser parsing and
// evaluating the same formula each time; and the diagnosis of a typed formula.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>

#include "alloc_counter.h"
#include "formula/formula.h"
#include "worst_case_formula.h"

namespace {

const char* const kFormulas[] = {
    "1.00*x^2-0.02*x+1.00",
    "sin(x)^2+cos(x)^2",
    "sqrt(abs(x))*exp(-x)/(1+x^2)",
};

void BM_EvaluateFormula(benchmark::State& state) {
  const std::string text = kFormulas[state.range(0)];
  aprox::FormulaVars vars;
  vars.VarX = 0.75;
  std::string error;
  const std::size_t before = aprox::bench::AllocationCount();
  for (auto _ : state) {
    double y = aprox::EvaluateFormula(text, error, vars);
    benchmark::DoNotOptimize(y);
    if (!error.empty()) state.SkipWithError(error.c_str());
  }
  state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(aprox::bench::AllocationCount() - before) /
                                                     static_cast<double>(state.iterations()));
  state.SetLabel(text);
}
BENCHMARK(BM_EvaluateFormula)->DenseRange(0, 2);

void BM_MuParserParseAndEval(benchmark::State& state) {
  const std::string text = kFormulas[state.range(0)];
  double x = 0.75;
  mu::Parser parser;
  parser.DefineVar("x", &x);
  for (auto _ : state) {
    parser.SetExpr(text);
    double y = parser.Eval();
    benchmark::DoNotOptimize(y);
  }
  state.SetLabel(text);
}
BENCHMARK(BM_MuParserParseAndEval)->DenseRange(0, 2);

// One evaluation; the function layer's 201 samples of it are what one press
// of "Konstrukce" costs at most.
void BM_WorstCaseFormula(benchmark::State& state) {
  const std::string text = aprox::bench::WorstCaseFormula();
  aprox::FormulaVars vars;
  std::string error;
  for (auto _ : state) {
    double y = aprox::EvaluateFormula(text, error, vars);
    benchmark::DoNotOptimize(y);
    if (!error.empty()) state.SkipWithError(error.c_str());
  }
  state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_WorstCaseFormula)->Unit(benchmark::kMillisecond);

// The check of f(x) while it is typed, on the longest formulas: one the
// engine takes (255 items), and one of 254 items with an operator missing
// near its end, whose fix is checked in turn.
void BM_DiagnoseFormula(benchmark::State& state) {
  std::string text;
  for (int k = 0; k < 126; ++k) text += "x+";
  text += state.range(0) == 0 ? "x+x" : "2x";
  bool faulty = false;
  for (auto _ : state) {
    aprox::FormulaDiagnosis diagnosis = aprox::DiagnoseFormula(text);
    faulty = diagnosis.faulty;
    benchmark::DoNotOptimize(diagnosis);
  }
  if (faulty != (state.range(0) == 1)) state.SkipWithError("unexpected diagnosis");
  state.SetLabel(state.range(0) == 0 ? "255 items, no fault" : "254 items, a missing *");
}
BENCHMARK(BM_DiagnoseFormula)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
