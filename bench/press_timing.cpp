// The time of one press of "Konstrukce" on the start-up inputs, measured the
// same way in the desktop build and in the WebAssembly build (run under
// node), so that scripts/bench can set the two side by side. Prints the
// median of several rounds in microseconds per press, after a warm-up.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "commands/startup_inputs.h"

int main() {
  constexpr int kRounds = 15;
  constexpr int kPressesPerRound = 20;
  constexpr int kWarmUpPresses = 500;
  aprox::ProgramState state;
  aprox::SetDraw2D(state);
  const aprox::PanelInputs inputs = aprox::StartUpInputs();
  std::vector<double> perPress;
  std::size_t messages = 0;
  // Warmed up first: WebAssembly starts in a quick baseline compilation and
  // optimises the code that runs often while it runs, as a page does over
  // the first presses of a lesson.
  for (int i = 0; i < kWarmUpPresses; ++i) messages += aprox::Interpolation(state, inputs).size();
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPressesPerRound; ++i) messages += aprox::Interpolation(state, inputs).size();
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    perPress.push_back(spent.count() / kPressesPerRound);
  }
  if (messages != 0) {
    std::fprintf(stderr, "a press ended with a message\n");
    return 1;
  }
  std::nth_element(perPress.begin(), perPress.begin() + kRounds / 2, perPress.end());
  std::printf("%.1f\n", perPress[kRounds / 2]);
  return 0;
}
