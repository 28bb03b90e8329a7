// The two fonts of the control panel.
#pragma once

#include <QFont>

namespace aprox {

// The panel's own font, used by the table, the edits and the spin edits.
QFont PanelFont();
// The font of every label, button, radio button and check box.
QFont BoldFont();

}  // namespace aprox
