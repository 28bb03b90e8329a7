#include "number_marks.h"

#include <QLineEdit>
#include <QPalette>
#include <string>

#include "base/text_to_real.h"

namespace aprox {

QColor NotANumberColor() { return QColor(200, 0, 0); }

QString NotANumberNote(const QString& text) {
  const std::string utf8 = text.toStdString();
  if (IsWholeNumber(utf8)) return {};
  const std::string_view read = LeadingNumber(utf8);
  if (read.empty()) return QStringLiteral("Toto není číslo: Konstrukce z něj přečte 0.");
  return QStringLiteral("Toto není číslo: Konstrukce z něj přečte jen „%1“.")
      .arg(QString::fromUtf8(read.data(), static_cast<qsizetype>(read.size())));
}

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
