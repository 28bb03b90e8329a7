// A press of "Konstrukce" that a front end runs in slices: what it needs to
// go on, and what puts everything back when the user stops it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commands/construct_press.h"
#include "commands/panel_inputs.h"
#include "commands/program_state.h"
#include "panel/panel.h"
#include "session/outcome.h"

namespace aprox {

// How long a slice of a press may run before the front end gets the
// processor back: short enough that a page never seems frozen, long enough
// that most presses end within their first slice.
inline constexpr std::int64_t kPressSliceNanoseconds = 50'000'000;

struct PendingPress {
  // The step of the history the press becomes; whether it opens a lesson
  // or a point set, and one from a file.
  std::string_view step;
  bool opens = false;
  bool fromFile = false;
  // The panel, the state, the picture's description and whether a repaint
  // was due, as the user's action found them.
  Panel panelBefore;
  std::unique_ptr<ProgramState> stateBefore;
  std::string pictureBefore;
  bool repaintDueBefore = false;
  // What the press draws from, and the point count it found, for the
  // picture's description.
  PanelInputs inputs;
  std::int32_t pointCount = 0;
  // None once an arithmetic fault has ended the press.
  std::optional<ConstructPress> press;
  Outcome outcome;

  bool Ended() const { return !press || press->Done(); }
};

}  // namespace aprox
