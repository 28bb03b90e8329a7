// The one place where the shell runs an action of the session that may
// take long, and the boxes and beeps of what it returns.
#pragma once

#include "command_progress.h"
#include "draw2d.h"
#include "session/outcome.h"

class QWidget;

namespace aprox {

// Runs action (a call of the session giving an Outcome); while it runs,
// the plot shows its picture now and then (a CommandProgress).
template <class Action>
Outcome RunCommand(TDraw2D& plot, Action action) {
  const CommandProgress progress(plot);
  return action();
}

// A modal box with an OK button (the error icon on the error box) over
// parent, or a beep.
void ShowNotice(QWidget* parent, const Notice& notice);
// Each of the notices in turn.
void ShowNotices(QWidget* parent, const std::vector<Notice>& notices);

}  // namespace aprox
