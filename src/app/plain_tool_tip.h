// A tooltip that quotes what the user typed or a file held: the toolkit
// takes a tooltip as rich text when its first line looks like markup, so
// "<h1>" or "<img src=…>" in a formula would be drawn or loaded.
#pragma once

#include <QString>

namespace aprox {

// The text itself where the toolkit shows it as plain text anyway (every
// tooltip of the program's own, unchanged); otherwise the same text escaped
// in a paragraph that keeps its line breaks and spaces, so that it reads
// and looks as plain text does.
QString PlainToolTip(const QString& text);

}  // namespace aprox
