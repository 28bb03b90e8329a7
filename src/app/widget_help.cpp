/*
 * Copies help texts onto widgets looked up by object name, so renaming a widget cuts it off from
 * its entry. ShowFitSummary later overwrites what ApplyPanelHelp set on the fit controls.
 */
#include "widget_help.h"

#include <QWidget>

namespace aprox::help {

namespace {

void Describe(QWidget* widget, const ControlHelp& entry, bool withToolTip) {
  const QString description = QString::fromUtf8(entry.description);
  widget->setAccessibleName(QString::fromUtf8(entry.accessibleName));
  widget->setAccessibleDescription(description);
  if (withToolTip) widget->setToolTip(description);
}

}  // namespace

void ApplyHelp(QWidget* window, const ControlHelp& windowHelp, std::span<const ControlHelp> controls,
               bool withToolTips) {
  // The window gets no tooltip: Qt would show it over each child that has none.
  Describe(window, windowHelp, false);
  for (const ControlHelp& entry : controls) {
    QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(entry.name));
    // A debug build stops at a name without a widget; a release build skips it.
    Q_ASSERT(control);
    if (control) Describe(control, entry, withToolTips);
  }
}

void ApplyPanelHelp(QWidget* panel) { ApplyHelp(panel, kPanelWindowHelp, kPanelHelp, true); }

void ApplyPlotHelp(QWidget* plot) { ApplyHelp(plot, kPlotWindowHelp, kPlotHelp, false); }

void ShowFitSummary(QWidget* panel, const std::string& fitSummary) {
  for (const char* name : kFitControls) {
    // Looks among the panel's direct children only, whereas ApplyHelp searches at any depth.
    QWidget* control = panel->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!control) continue;
    const QString text = QString::fromStdString(FitToolTip(name, fitSummary));
    control->setToolTip(text);
    control->setAccessibleDescription(text);
  }
}

}  // namespace aprox::help
