#include "control_help.h"

#include <QStringList>
#include <QWidget>

namespace aprox::help {

namespace {

// Longer lines of a tooltip are broken; a polynomial of a high degree
// written at full precision would otherwise run off the screen.
constexpr qsizetype kLongestLine = 100;
const QString kContinuationIndent = QStringLiteral("    ");

const ControlHelp* Find(std::string_view name) {
  for (const ControlHelp& entry : kPanelHelp) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

void Describe(QWidget* widget, const ControlHelp& entry, bool withToolTip) {
  const QString description = QString::fromUtf8(entry.description);
  widget->setAccessibleName(QString::fromUtf8(entry.accessibleName));
  widget->setAccessibleDescription(description);
  if (withToolTip) widget->setToolTip(description);
}

// Where a line must break: the last blank within the limit, preferably one
// before a sign, so that a term of the polynomial stays with its sign; never
// within the indent of a continued line, where no break would shorten it.
qsizetype BreakAt(const QString& line) {
  qsizetype anyBlank = -1;
  for (qsizetype i = kLongestLine; i > kContinuationIndent.size(); --i) {
    if (line[i] != u' ') continue;
    if (anyBlank < 0) anyBlank = i;
    if (i + 2 < line.size() && (line[i + 1] == u'+' || line[i + 1] == u'-') && line[i + 2] == u' ') return i;
  }
  return anyBlank;
}

QString BreakLongLines(const QString& text) {
  QStringList out;
  for (QString line : text.split(u'\n')) {
    while (line.size() > kLongestLine) {
      const qsizetype at = BreakAt(line);
      if (at <= kContinuationIndent.size()) break;
      out << line.left(at);
      line = kContinuationIndent + line.mid(at + 1);
    }
    out << line;
  }
  return out.join(u'\n');
}

}  // namespace

void ApplyHelp(QWidget* window, const ControlHelp& windowHelp, std::span<const ControlHelp> controls,
               bool withToolTips) {
  Describe(window, windowHelp, false);
  for (const ControlHelp& entry : controls) {
    QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(entry.name));
    Q_ASSERT(control);
    if (control) Describe(control, entry, withToolTips);
  }
}

void ApplyPanelHelp(QWidget* panel) { ApplyHelp(panel, kPanelWindowHelp, kPanelHelp, true); }

void ApplyPlotHelp(QWidget* plot) { ApplyHelp(plot, kPlotWindowHelp, kPlotHelp, false); }

QString FitToolTip(std::string_view name, const std::string& fitSummary) {
  const ControlHelp* entry = Find(name);
  const QString ordinary = entry ? QString::fromUtf8(entry->description) : QString();
  return ordinary + QStringLiteral("\n\nNaposledy sestrojený polynom:\n") +
         BreakLongLines(QString::fromStdString(fitSummary));
}

void ShowFitSummary(QWidget* panel, const std::string& fitSummary) {
  if (fitSummary.empty()) return;
  for (const char* name : kFitControls) {
    QWidget* control = panel->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!control) continue;
    const QString text = FitToolTip(name, fitSummary);
    control->setToolTip(text);
    control->setAccessibleDescription(text);
  }
}

}  // namespace aprox::help
