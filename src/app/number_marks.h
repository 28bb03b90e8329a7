// Numbers typed into the panel that are not wholly numbers ("12abc", "1e",
// a lone "-"), and empty cells of the point table: the Construct command
// reads only their leading part, or 0, without a word, so the panel shows
// them in red and says why (the notes of base/number_note.h).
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

// From now on edit shows its text in red while it is not wholly a number.
void MarkNotANumber(QLineEdit* edit);

}  // namespace aprox
