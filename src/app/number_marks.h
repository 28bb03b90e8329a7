// Numbers typed into the panel that are not wholly numbers ("12abc", "1e",
// a lone "-"): the Construct command reads only their leading part, without
// a word, so the panel shows them in red and says why.
#pragma once

#include <QColor>
#include <QString>

class QLineEdit;

namespace aprox {

// The colour of a text that is not wholly a number.
QColor NotANumberColor();

// Why such a text is marked, in a sentence; empty when the whole text reads
// as a number (the empty text reads as 0).
QString NotANumberNote(const QString& text);

// From now on edit shows its text in red while it is not wholly a number,
// with the note in front of the description and tooltip it has now.
void MarkNotANumber(QLineEdit* edit);

}  // namespace aprox
