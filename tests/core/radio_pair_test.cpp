// The panel's radio pair as the session's panel holds it.
#include "panel/radio_pair.h"

#include <gtest/gtest.h>

namespace aprox {
namespace {

// The table covers both modes with both buttons: false checks RadioButton1, true checks
// RadioButton2. In all four rows tabStop equals checked, so the Tab key has one place to enter the
// pair, the checked button.
TEST(RadioPair, TheHeldValueChecksOneButtonWhichAloneIsATabStop) {
  const struct {
    bool mouseMode;
    const char* radio;
    RadioState state;
  } cases[] = {
      {false, "RadioButton1", {true, true}},
      {false, "RadioButton2", {false, false}},
      {true, "RadioButton1", {false, false}},
      {true, "RadioButton2", {true, true}},
  };
  for (const auto& c : cases) {
    Panel panel;
    panel.mouseMode = c.mouseMode;
    const RadioState state = RadioStateOf(panel, c.radio);
    EXPECT_EQ(state.checked, c.state.checked) << c.radio << " mouseMode " << c.mouseMode;
    EXPECT_EQ(state.tabStop, c.state.tabStop) << c.radio << " mouseMode " << c.mouseMode;
  }
}

}  // namespace
}  // namespace aprox
