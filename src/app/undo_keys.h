// Undo and redo of the session's steps on the two windows: Ctrl+Z, and
// Ctrl+Y or Ctrl+Shift+Z, while the focus is in no text field (inside one
// its own undo stays). A field's typing ends its step when the field is
// left, when the typing pauses, and at each step of a spin edit's arrows.
#pragma once

namespace aprox {

class TControl_Panel;

// Called once the plot window exists.
void InstallUndoKeys(TControl_Panel& panel);

}  // namespace aprox
