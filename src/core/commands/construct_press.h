// "Konstrukce" in steps. Everything before the function layer is drawn when
// the press starts; the function layer's samples, the slow part with a slow
// formula, follow one per step, so that a front end can stay responsive
// between them. Run through to the end, the press draws and returns exactly
// what Interpolation does. An arithmetic fault (ArithmeticFault) leaves the
// constructor or Step and ends the press where it stands.
#pragma once

#include <optional>
#include <string>

#include "commands/layers.h"
#include "commands/panel_inputs.h"
#include "commands/program_state.h"
#include "draw/surface_repaint.h"

namespace aprox {

class ConstructPress {
 public:
  // The press works on state and repaint with inputs; they must outlive it.
  ConstructPress(ProgramState& state, SurfaceRepaint& repaint, const PanelInputs& inputs);
  ConstructPress(const ConstructPress&) = delete;
  ConstructPress& operator=(const ConstructPress&) = delete;

  // One more step; none is left once Done().
  void Step();
  bool Done() const { return done_; }
  // The text of the message box that ended the press, or an empty text.
  const std::string& Message() const { return message_; }

 private:
  std::optional<FunctionLayer> function_;
  std::string message_;
  bool done_ = true;  // until the function layer has samples to take
};

}  // namespace aprox
