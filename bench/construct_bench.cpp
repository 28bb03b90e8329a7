// The Konstrukce command in the core, and its least-squares layer alone.
#include <benchmark/benchmark.h>

#include <cmath>

#include "commands/commands.h"
#include "commands/fit_result.h"
#include "commands/layers.h"
#include "commands/startup_inputs.h"
#include "draw/repaint_pacer.h"

namespace {

// The control panel as it stands after start-up, with all three layers ticked.
aprox::PanelInputs StartUpInputs() {
  aprox::PanelInputs in = aprox::StartUpInputs();
  in.drawFit = true;
  return in;
}

// Presses "Konstrukce" with the inputs again and again.
void PressRepeatedly(benchmark::State& bench, const aprox::PanelInputs& inputs) {
  aprox::ProgramState state;
  aprox::SurfaceRepaint repaint;
  aprox::SetDraw2D(state, repaint);
  for (auto _ : bench) {
    std::string message = aprox::Interpolation(state, repaint, inputs);
    benchmark::DoNotOptimize(message);
    if (!message.empty()) bench.SkipWithError(message.c_str());
  }
}

void BM_ConstructAllLayers(benchmark::State& bench) { PressRepeatedly(bench, StartUpInputs()); }
BENCHMARK(BM_ConstructAllLayers)->Unit(benchmark::kMicrosecond);

// The same press with the residual segments drawn: what the switch of the
// result window adds. With it off (above) the press does nothing more than
// before the window existed; its numbers are computed only while it is shown.
void BM_ConstructAllLayersWithResiduals(benchmark::State& bench) {
  aprox::PanelInputs inputs = StartUpInputs();
  inputs.drawResiduals = true;
  PressRepeatedly(bench, inputs);
}
BENCHMARK(BM_ConstructAllLayersWithResiduals)->Unit(benchmark::kMicrosecond);

// What the open result window adds to a press: the sheet of the last fit.
void BM_ResultSheetOfTheSampleTable(benchmark::State& bench) {
  aprox::ProgramState state;
  aprox::SurfaceRepaint repaint;
  aprox::SetDraw2D(state, repaint);
  if (!aprox::Interpolation(state, repaint, StartUpInputs()).empty()) bench.SkipWithError("press failed");
  for (auto _ : bench) {
    aprox::FitSheet sheet = aprox::ResultSheet(state);
    benchmark::DoNotOptimize(sheet);
  }
}
BENCHMARK(BM_ResultSheetOfTheSampleTable)->Unit(benchmark::kMicrosecond);
// The same with the shell's pause hook in place, as while a command runs in
// the program: the pace of repaints decided at every pause point.
void BM_ConstructAllLayersPaced(benchmark::State& bench) {
  aprox::ProgramState state;
  aprox::SurfaceRepaint repaint;
  aprox::SetDraw2D(state, repaint);
  const aprox::PanelInputs inputs = StartUpInputs();
  int shown = 0;
  for (auto _ : bench) {
    struct Hook {
      aprox::RepaintPacer pacer;
      aprox::SurfaceRepaint& repaint;
      int& shown;
      static void Pause(void* self) {
        auto& hook = *static_cast<Hook*>(self);
        if (hook.pacer.Pause(hook.repaint.RepaintDue()).show) ++hook.shown;
      }
    } hook{aprox::RepaintPacer(), repaint, shown};
    repaint.SetPauseHook(&Hook::Pause, &hook);
    std::string message = aprox::Interpolation(state, repaint, inputs);
    repaint.SetPauseHook(nullptr, nullptr);
    benchmark::DoNotOptimize(message);
    if (!message.empty()) bench.SkipWithError(message.c_str());
  }
  // Nonzero only where the machine stalled a run for 16 ms.
  bench.counters["shown/run"] = benchmark::Counter(shown, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ConstructAllLayersPaced)->Unit(benchmark::kMicrosecond);

// 15 points, degree 10: normal equations, solution, 201 samples, the curve.
void BM_FitLayer15Points10thDegree(benchmark::State& bench) {
  aprox::ProgramState state;
  aprox::SurfaceRepaint repaint;
  aprox::SetDraw2D(state, repaint);
  aprox::PanelInputs inputs = StartUpInputs();
  inputs.pointCount = 15;
  inputs.degree = 10;
  for (auto _ : bench) {
    for (int k = 0; k < 15; ++k) state.Points[k] = {-2.8 + 0.4 * k, std::sin(k * 0.7) + 2.5, 0};
    aprox::DrawFitLayer(state, repaint, inputs);
    benchmark::DoNotOptimize(state.CurveBuf);
  }
}
BENCHMARK(BM_FitLayer15Points10thDegree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
