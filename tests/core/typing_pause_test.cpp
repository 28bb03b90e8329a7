// When a field's typing ends as one step, as events come with their times.
#include "session/typing_pause.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "session/history.h"

namespace aprox {
namespace {

// The cases are written relative to this pause, but their fixed times need it to be longer than
// 490 ms: Ends(500) after a change at 10 has to come too early.
constexpr std::int64_t kPause = kTypingStepPauseMs;
using Step = std::function<void(TypingPause&)>;

// Returns the event as a function, so that a case can list its events as data and the loop can
// replay them on a fresh TypingPause.
Step Typed(std::int64_t at) {
  return [at](TypingPause& p) { p.Typed(at); };
}
Step Left() {
  return [](TypingPause& p) { p.Left(); };
}
Step Ends(std::int64_t at) {
  // Asking is an event too, because a yes also closes the step. The answer is dropped here; only
  // its effect on the later checks counts.
  return [at](TypingPause& p) { p.Ends(at); };
}

TEST(TypingPause, TheStepEndsAPauseAfterTheLastChangeOrOnLeaving) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    // Empty when no step is waiting to end.
    std::optional<std::int64_t> due;
    std::int64_t at;  // when it is asked whether the step ends
    bool ends;
  } cases[] = {
      {"nothing typed", {}, std::nullopt, 5000, false},
      {"a change", {Typed(10)}, 10 + kPause, 10 + kPause, true},
      {"before the pause ran out", {Typed(10)}, 10 + kPause, 9 + kPause, false},
      {"each change starts the pause anew", {Typed(10), Typed(600)}, 600 + kPause, 10 + kPause, false},
      {"the last change's pause", {Typed(10), Typed(600)}, 600 + kPause, 600 + kPause, true},
      {"leaving ends the step at once", {Typed(10), Left()}, std::nullopt, 10 + kPause, false},
      {"the pause ends the step once", {Typed(10), Ends(10 + kPause)}, std::nullopt, 20 + kPause, false},
      {"asked too early, it stays due", {Typed(10), Ends(500)}, 10 + kPause, 10 + kPause, true},
      {"a change after the step ended", {Typed(10), Left(), Typed(3000)}, 3000 + kPause, 3000 + kPause, true},
  };
  for (const auto& c : cases) {
    TypingPause pause;
    for (const Step& step : c.steps) step(pause);
    // Due is read before Ends, since an Ends that answers true clears the due time.
    EXPECT_EQ(pause.Due(), c.due) << c.name;
    EXPECT_EQ(pause.Ends(c.at), c.ends) << c.name;
  }
}

}  // namespace
}  // namespace aprox
