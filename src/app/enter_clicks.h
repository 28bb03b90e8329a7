// Enter on a focused push button clicks it, as Space does.
#pragma once

class QAbstractButton;

namespace aprox {

// From now on Enter and the keypad's Enter click button while it has the
// focus. A held key clicks once.
void ClickOnEnter(QAbstractButton* button);

}  // namespace aprox
