// A line edit keeps every typed, pasted and deleted character for its undo
// for as long as it lives, so over a long lesson its history grows without
// end. Here the history lasts one visit to a field: when the focus moves on
// to another control, the field's undo steps are forgotten.
#pragma once

class QWidget;

namespace aprox {

// Applies that to every line edit and spin box inside root (not to editors
// created later, such as the table's cell editors, which are deleted when
// they close).
void ForgetUndoOnLeaving(QWidget* root);

}  // namespace aprox
