// The one place where the shell runs an action of the session that may
// take long, and its message boxes.
#pragma once

#include <QString>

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

// A plain modal message box with an OK button, under the application's
// title unless another is given.
void ShowMessage(QWidget* parent, const QString& text, const QString& title = {});

// The error box: error icon, the application's title, an OK button.
void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace aprox
