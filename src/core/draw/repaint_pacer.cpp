/*
 * Decides at each clock reading whether to show the picture or the waiting sign, with times
 * counted from construction.
 */
#include "draw/repaint_pacer.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace aprox {

std::int64_t RepaintPacer::SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

RepaintPacer::RepaintPacer(Clock clock) : clock_(std::move(clock)), start_(clock_()) {}

RepaintPacer::Step RepaintPacer::Read(bool repaintDue) {
  calls_ = 0;
  const std::int64_t now = clock_() - start_;
  // Readings less than 1 ms apart take the stride through 2, 4, 8, 16 to 32; one longer gap resets
  // it to 1.
  stride_ = now - last_read_ < kQuickSuccession ? std::min(stride_ * 2, kLongestStride) : 1;
  last_read_ = now;

  Step step;
  if (!waiting_ && now >= kWaitAfter) {
    waiting_ = true;
    step.startWaiting = true;
  }
  // last_shown_ starts at 0, so the first show also waits 16 ms.
  if (repaintDue && now - last_shown_ >= kRepaintInterval) {
    last_shown_ = now;
    step.show = true;
  }
  return step;
}

}  // namespace aprox
