// When the formula being typed is checked, as events come with their times.
#include "session/formula_check_timing.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "formula/diagnose.h"

namespace aprox {
namespace {

constexpr std::int64_t kPause = kFormulaCheckPauseMs;
using Step = std::function<void(FormulaCheckTiming&)>;

// Each helper returns a deferred call, so a row of the table can list a sequence of events before
// any FormulaCheckTiming exists. The time is captured by value and reaches the object only when
// the step runs.
Step Typed(std::int64_t at) {
  return [at](FormulaCheckTiming& t) { t.Typed(at); };
}
Step Down(bool modifier = false) {
  return [modifier](FormulaCheckTiming& t) { t.KeyDown(modifier); };
}
// The time comes first here so that both flags can be left out, while KeyUp takes it last. Up(400,
// false, true) is a release that auto-repeat reports, which must not end the hold.
Step Up(std::int64_t at, bool modifier = false, bool autoRepeat = false) {
  return [=](FormulaCheckTiming& t) { t.KeyUp(modifier, autoRepeat, at); };
}
Step Left(std::int64_t at) {
  return [at](FormulaCheckTiming& t) { t.Left(at); };
}
Step Checked() {
  return [](FormulaCheckTiming& t) { t.Checked(); };
}

// An empty due means that no check is scheduled, either because nothing waits for one or because a
// key is still down.
struct Case {
  const char* name;
  std::vector<Step> steps;
  std::optional<std::int64_t> due;
};

// Leaving the field moves the due time only if it ends a hold: Down, Typed(10), Left(30) gives 30
// + kPause, but without the Down it stays 10 + kPause.
TEST(FormulaCheckTiming, CheckComesAPauseAfterTheLastChangeOrRelease) {
  const Case cases[] = {
      {"nothing typed", {}, std::nullopt},
      {"a change", {Typed(10)}, 10 + kPause},
      {"each change starts the pause anew", {Typed(10), Typed(200)}, 200 + kPause},
      {"a key pressed and let go", {Down(), Typed(10), Up(60)}, 60 + kPause},
      {"a key held", {Down(), Typed(10)}, std::nullopt},
      {"auto-repeat while held", {Down(), Typed(10), Up(400, false, true), Down(), Typed(400)}, std::nullopt},
      {"the release after auto-repeat",
       {Down(), Typed(10), Up(400, false, true), Down(), Typed(400), Up(900)},
       900 + kPause},
      {"a modifier held does not hold the check", {Down(true), Typed(10)}, 10 + kPause},
      {"a modifier's release does not end a hold", {Down(true), Down(), Typed(10), Up(50, true)}, std::nullopt},
      {"another key's release ends the hold", {Down(true), Down(), Typed(10), Up(50, true), Up(70)}, 70 + kPause},
      {"a key pressed stops a pause that ran", {Typed(10), Down()}, std::nullopt},
      {"leaving the field lets a held key go", {Down(), Typed(10), Left(30)}, 30 + kPause},
      {"leaving without a held key changes nothing", {Typed(10), Left(30)}, 10 + kPause},
      {"a release without a press changes nothing", {Typed(10), Up(30)}, 10 + kPause},
      {"the check shown", {Typed(10), Checked()}, std::nullopt},
      {"a change after the check", {Typed(10), Checked(), Typed(500)}, 500 + kPause},
  };
  for (const Case& c : cases) {
    // A fresh object for each case keeps a key left down in one sequence from holding back the
    // check in the next.
    FormulaCheckTiming timing;
    for (const Step& step : c.steps) step(timing);
    EXPECT_EQ(timing.Due(), c.due) << c.name;
  }
}

}  // namespace
}  // namespace aprox
