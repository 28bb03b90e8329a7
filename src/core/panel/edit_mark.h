// How a number edit of the panel is marked, and why: its own text as
// NumberTextMark says, and an end of the interval D(f) or of a range of the
// graph whose ends the Construct command reads as equal or reversed, where
// the press draws nothing of the function or ends with a fault. Both ends of
// such a pair carry the note.
#pragma once

#include "base/number_note.h"
#include "panel/panel.h"
#include "panel/panel_control.h"

namespace aprox {

// None for a control that is not a number edit.
NumberMark EditMark(const Panel& panel, PanelControl control);

}  // namespace aprox
