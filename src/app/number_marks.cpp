#include "number_marks.h"

#include <QLineEdit>
#include <QPalette>

#include "base/number_note.h"

namespace aprox {

namespace {

QColor ColorOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace

QColor NotANumberColor() { return ColorOf(kNotANumberColor); }

QColor EmptyCellColor() { return ColorOf(kEmptyCellColor); }

void MarkNotANumber(QLineEdit* edit) {
  const QString description = edit->accessibleDescription();
  const QString toolTip = edit->toolTip();
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, description, toolTip](const QString& text) {
    const QString note = QString::fromStdString(NotANumberNote(text.toStdString()));
    QPalette palette;  // the inherited one
    if (!note.isEmpty()) {
      palette = edit->palette();
      palette.setColor(QPalette::Text, NotANumberColor());
    }
    edit->setPalette(palette);
    const QString prefix = note.isEmpty() ? QString() : note + u'\n';
    edit->setAccessibleDescription(prefix + description);
    edit->setToolTip(prefix + toolTip);
  });
}

}  // namespace aprox
