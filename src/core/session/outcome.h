// What a front end must show after an action of the user: the picture when
// it changed, the controls whose value the action changed, the fit figures
// when there is a new fit, and then its boxes and beep in their order.
#pragma once

#include <string>
#include <vector>

#include "panel/panel.h"
#include "panel/panel_layout.h"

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

// One thing a front end shows after all else of an outcome: a box with its
// caption and text and an OK button, or a beep (no caption, no text).
struct Notice {
  enum class Kind { ErrorBox, MessageBox, Beep };
  Kind kind = Kind::MessageBox;
  std::string title;
  std::string text;
  bool operator==(const Notice&) const = default;
};

// A plain message box under the application's title.
Notice MessageNotice(std::string text);

// What an outcome shows, one after another, each once the one before was
// closed: the error box of a fault, then the message box; a refused action
// without a message beeps.
std::vector<Notice> Notices(const Outcome& outcome);

}  // namespace aprox
