// The point table and the clipboard, as in a spreadsheet: Ctrl+C copies the
// selected cells as tab-separated rows, Ctrl+V pastes such a block at the
// current cell (growing the point count to hold it), and a right click opens
// the table's menu: "Kopírovat", "Vložit", "Otevřít body…", "Uložit body…".
//
// The menu lists the actions of StringGrid1 in the order they were added:
// another entry is one more action, StringGrid1->addAction(action); its
// shortcut then works while the table has the focus.
#pragma once

#include <functional>

#include "session/session.h"

namespace aprox {

class TStringGrid;

// What the table's menu does beyond the clipboard: shows a paste's outcome,
// opens and saves the points through their dialogs, opens the result window.
struct TableActions {
  std::function<void(const Outcome&)> show;
  std::function<void()> openPoints;
  std::function<void()> savePoints;
  std::function<void()> showResult;
};

// The selected cells (or the current one) to the clipboard.
void CopyCells(const TStringGrid& grid);
// The clipboard's block into the table, as one change of the session; a
// block that does not fit or holds no number changes nothing and is
// reported in a message box (by show).
void PasteCells(TStringGrid& grid, Session& session, const std::function<void(const Outcome&)>& show);

// The table's keys and menu.
void InstallTableCommands(TStringGrid& grid, Session& session, TableActions actions);

}  // namespace aprox
