// The pace at which a running command's picture is shown: at most one
// repaint every 16 ms while the command asks for repaints, and a sign of
// waiting once it has run 100 ms. A fast command is never interrupted.
#pragma once

#include <cstdint>
#include <functional>

namespace aprox {

class RepaintPacer {
 public:
  // Monotonic time in nanoseconds.
  using Clock = std::function<std::int64_t()>;
  static std::int64_t SteadyNanoseconds();

  static constexpr std::int64_t kRepaintInterval = 16'000'000;
  static constexpr std::int64_t kWaitAfter = 100'000'000;

  // The command starts now.
  explicit RepaintPacer(Clock clock = SteadyNanoseconds);

  struct Step {
    bool show = false;          // show the surface now
    bool startWaiting = false;  // the command has run long enough: show that it works
  };

  // One pause point of the command, with or without a repaint due. The
  // clock is read at the first pause point and then at every stride-th,
  // the stride doubling (up to 32) while pause points come in quick
  // succession: a fast command reads it a few times only.
  Step Pause(bool repaintDue) {
    if (++calls_ < stride_) return {};
    return Read(repaintDue);
  }

 private:
  Step Read(bool repaintDue);

  static constexpr std::int64_t kQuickSuccession = 1'000'000;
  static constexpr int kLongestStride = 32;

  Clock clock_;
  std::int64_t start_;
  std::int64_t last_read_ = 0;
  std::int64_t last_shown_ = 0;
  int stride_ = 1;
  int calls_ = 0;
  bool waiting_ = false;
};

}  // namespace aprox
