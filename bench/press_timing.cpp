// The time of one press of "Konstrukce" on the start-up inputs, measured the
// same way in the desktop build and in the WebAssembly build (run under
// node), so that scripts/bench can set the two side by side. Prints the
// median of several rounds in microseconds per press, after a warm-up.
//   press_timing             the start-up inputs
//   press_timing --slowest   f(x) the slowest formula there is, a few presses
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "commands/startup_inputs.h"
#include "worst_case_formula.h"

int main(int argc, char** argv) {
  const bool slowest = argc > 1 && std::string(argv[1]) == "--slowest";
  const int rounds = slowest ? 3 : 15;
  const int pressesPerRound = slowest ? 1 : 20;
  const int warmUpPresses = slowest ? 1 : 500;
  aprox::ProgramState state;
  aprox::SurfaceRepaint repaint;
  aprox::SetDraw2D(state, repaint);
  aprox::PanelInputs inputs = aprox::StartUpInputs();
  if (slowest) inputs.formula = aprox::bench::WorstCaseFormula();
  std::vector<double> perPress;
  std::size_t messages = 0;
  // Warmed up first: WebAssembly starts in a quick baseline compilation and
  // optimises the code that runs often while it runs, as a page does over
  // the first presses of a lesson.
  for (int i = 0; i < warmUpPresses; ++i) messages += aprox::Interpolation(state, repaint, inputs).size();
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < pressesPerRound; ++i) messages += aprox::Interpolation(state, repaint, inputs).size();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    perPress.push_back(spent.count() / pressesPerRound);
  }
  if (messages != 0) {
    std::fprintf(stderr, "a press ended with a message\n");
    return 1;
  }
  std::nth_element(perPress.begin(), perPress.begin() + rounds / 2, perPress.end());
  std::printf("%.1f\n", perPress[rounds / 2]);
  return 0;
}
