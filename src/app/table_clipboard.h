// The point table and the clipboard, as in a spreadsheet: Ctrl+C copies the
// selected cells as tab-separated rows, Ctrl+V pastes such a block at the
// current cell (growing the point count to hold it), and a right click opens
// the table's menu: "Kopírovat", "Vložit", "Otevřít body…", "Uložit body…".
//
// The menu lists the actions of StringGrid1 in the order they were added:
// another entry is one more action, StringGrid1->addAction(action); its
// shortcut then works while the table has the focus.
#pragma once

namespace aprox {

class TControl_Panel;

// The selected cells (or the current one) to the clipboard.
void CopyCells(TControl_Panel& panel);
// The clipboard's block into the table, as one change; a block that does not
// fit or holds no number changes nothing and is reported in a message box.
void PasteCells(TControl_Panel& panel);

// The table's keys and menu; called once the panel's controls exist.
void InstallTableCommands(TControl_Panel& panel);

}  // namespace aprox
