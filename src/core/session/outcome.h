// What a front end must show after an action of the user: the picture when
// it changed, a message box or the error box, the controls whose value the
// action changed, and the fit figures when there is a new fit.
#pragma once

#include <string>
#include <vector>

#include "session/panel.h"
#include "session/panel_layout.h"

namespace aprox {

struct Outcome {
  bool surfaceChanged = false;  // the plot shows the surface anew
  // A plain message box with an OK button: its caption and text; the text
  // is empty when there is none.
  std::string messageTitle;
  std::string message;
  // The error box (error icon, kAppTitle, an OK button) of an arithmetic
  // fault that ended the command; empty when there was none.
  std::string errorBox;
  // The controls to show anew, in the order of PanelControl.
  std::vector<PanelControl> changed;
  // "Konstrukce" ran: the fit figures (the fit controls' tooltip, the
  // result window and its note) to show anew.
  bool fitChanged = false;
  // The action changed nothing: a click with no room for another point (the
  // front end beeps), a file or a pasted block that was refused (with its
  // message).
  bool refused = false;
};

}  // namespace aprox
