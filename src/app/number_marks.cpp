#include "number_marks.h"

#include <QLineEdit>
#include <QPalette>

#include "session/number_note.h"

namespace aprox {

QColor NotANumberColor() { return QColor(200, 0, 0); }

QString NotANumberNote(const QString& text) { return QString::fromStdString(aprox::NotANumberNote(text.toStdString())); }

void MarkNotANumber(QLineEdit* edit) {
  const QString description = edit->accessibleDescription();
  const QString toolTip = edit->toolTip();
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, description, toolTip](const QString& text) {
    const QString note = NotANumberNote(text);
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
