// Numbers typed into the panel that the Construct command reads otherwise
// than they look ("12abc", "1e400", a graph range whose ends are reversed),
// and empty cells of the point table: the panel shows them in red and says
// why (base/number_note.h, panel/edit_mark.h).
#pragma once

#include <QColor>
#include <QString>
#include <string>

class QLineEdit;

namespace aprox {

// The marks' colours (kNotANumberColor, kEmptyCellColor).
QColor NotANumberColor();
QColor EmptyCellColor();

// A panel's edit marked by note: its text in red, the note in front of its
// description and tooltip (help::NotedDescription); unmarked when the note
// is empty.
void ShowMark(QLineEdit* edit, const std::string& note);

}  // namespace aprox
