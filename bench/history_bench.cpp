// The history of steps: the memory that 100 steps of a 15-point lesson keep,
// and the time of one undo and one redo there.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "session/session.h"

namespace {

using aprox::PanelControl;

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// A 15-point lesson with every layer ticked, then `steps` pairs of steps:
// a point's y typed, and a press of Konstrukce that draws it anew.
std::unique_ptr<aprox::Session> Lesson(int steps) {
  auto session = std::make_unique<aprox::Session>();
  session->SetText(PanelControl::SpinEdit1, "15");
  session->EndTyping();
  for (int i = 1; i <= 15; ++i) {
    session->SetCell(i, 0, std::to_string(-3 + 0.4 * i));
    session->SetCell(i, 1, std::to_string(0.02 * i * i));
    session->EndTyping();
  }
  for (PanelControl check : {PanelControl::CheckBox1, PanelControl::CheckBox2, PanelControl::CheckBox3}) {
    session->SetCheck(check, true);
  }
  for (int i = 0; i < steps; ++i) {
    session->SetCell(1 + i % 15, 1, std::to_string(0.1 * i));
    session->EndTyping();
    session->Construct();
  }
  return session;
}

// Memory: the heap of the whole session with its 100 steps (the session's
// own state, about one megabyte, included).
void BM_HistoryMemory(benchmark::State& bench) {
  for (auto _ : bench) {
    const std::size_t before = HeapInUse();
    const std::unique_ptr<aprox::Session> session = Lesson(100);
    const std::size_t after = HeapInUse();
    bench.counters["MB"] = static_cast<double>(after - before) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_HistoryMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Undo and redo in turn, each over a step that pressed Konstrukce.
void BM_UndoRedo(benchmark::State& bench) {
  const std::unique_ptr<aprox::Session> session = Lesson(100);
  bool back = true;
  for (auto _ : bench) {
    const aprox::Outcome outcome = back ? session->Undo() : session->Redo();
    benchmark::DoNotOptimize(outcome);
    back = !back;
  }
}
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
