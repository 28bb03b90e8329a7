#include "draw/repaint_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace aprox {
namespace {

constexpr std::int64_t kMs = 1'000'000;

// A command whose pause points come every `step` nanoseconds on a clock of
// its own; records when the surface was shown and when the waiting began.
struct PacedCommand {
  std::int64_t now = 0;
  int reads = 0;
  std::vector<std::int64_t> shown;
  std::vector<std::int64_t> waitingFrom;

  void Run(RepaintPacer& pacer, int pauses, std::int64_t step, bool repaintDue) {
    for (int i = 0; i < pauses; ++i) {
      now += step;
      const RepaintPacer::Step s = pacer.Pause(repaintDue);
      if (s.show) shown.push_back(now);
      if (s.startWaiting) waitingFrom.push_back(now);
    }
  }
  RepaintPacer::Clock Clock() {
    return [this] {
      ++reads;
      return now;
    };
  }
};

TEST(RepaintPacer, FastCommandIsNeitherShownNorMarkedAndReadsTheClockRarely) {
  PacedCommand command;
  RepaintPacer pacer(command.Clock());
  command.Run(pacer, 201, 300, true);  // 201 samples of 0.3 us each
  EXPECT_TRUE(command.shown.empty());
  EXPECT_TRUE(command.waitingFrom.empty());
  EXPECT_LE(command.reads, 12);  // at the start, then after 1, 3, 7, ..., 31 and every 32 pauses
}

TEST(RepaintPacer, SlowCommandIsShownEvery16MsAndMarkedOnceAfter100Ms) {
  PacedCommand command;
  RepaintPacer pacer(command.Clock());
  command.Run(pacer, 201, 5 * kMs, true);  // 201 samples of 5 ms each
  ASSERT_GE(command.shown.size(), 2u);
  EXPECT_EQ(command.shown.front(), 20 * kMs);  // the first pause point after 16 ms
  for (std::size_t i = 1; i < command.shown.size(); ++i) {
    EXPECT_GE(command.shown[i] - command.shown[i - 1], 16 * kMs);
    EXPECT_LE(command.shown[i] - command.shown[i - 1], 20 * kMs);
  }
  EXPECT_EQ(command.waitingFrom, std::vector<std::int64_t>{100 * kMs});
}

TEST(RepaintPacer, NothingIsShownUnlessAsked) {
  PacedCommand command;
  RepaintPacer pacer(command.Clock());
  command.Run(pacer, 50, 5 * kMs, false);
  EXPECT_TRUE(command.shown.empty());
  EXPECT_EQ(command.waitingFrom, std::vector<std::int64_t>{100 * kMs});
}

TEST(RepaintPacer, SlowPausesAfterFastOnesAreNoticedWithin32Pauses) {
  PacedCommand command;
  RepaintPacer pacer(command.Clock());
  command.Run(pacer, 100, 300, true);
  const std::int64_t slowFrom = command.now;
  command.Run(pacer, 60, 5 * kMs, true);
  ASSERT_FALSE(command.shown.empty());
  EXPECT_LE(command.shown.front() - slowFrom, (16 + 32 * 5) * kMs);
}

}  // namespace
}  // namespace aprox
