/*
 * Puts a note about a typed number on its edit as a text colour, an accessible description and a
 * tooltip.
 */
#include "number_marks.h"

#include <QLineEdit>
#include <QPalette>

#include "base/number_note.h"
#include "help/control_help.h"
#include "plain_tool_tip.h"

namespace aprox {

namespace {

QColor ColorOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace

QColor NotANumberColor() { return ColorOf(kNotANumberColor); }

QColor EmptyCellColor() { return ColorOf(kEmptyCellColor); }

void ShowMark(QLineEdit* edit, const std::string& note) {
  QPalette palette;  // the inherited one
  if (!note.empty()) {
    // Starting from the edit's own palette changes the text colour alone.
    palette = edit->palette();
    palette.setColor(QPalette::Text, NotANumberColor());
  }
  edit->setPalette(palette);
  // The description is found by object name, so the edit needs its name set before it is marked.
  const QString description = QString::fromStdString(help::NotedDescription(edit->objectName().toStdString(), note));
  edit->setAccessibleDescription(description);
  edit->setToolTip(PlainToolTip(description));
}

}  // namespace aprox
