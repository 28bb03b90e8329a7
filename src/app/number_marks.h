// Numbers typed into the panel that are not wholly numbers (number_note.h)
// shown in red, with the note that says why.
#pragma once

#include <QColor>
#include <QString>

class QLineEdit;

namespace aprox {

// The colour of a text that is not wholly a number.
QColor NotANumberColor();

// NotANumberNote of the session, for the toolkit's texts.
QString NotANumberNote(const QString& text);

// From now on edit shows its text in red while it is not wholly a number,
// with the note in front of the description and tooltip it has now.
void MarkNotANumber(QLineEdit* edit);

}  // namespace aprox
