// The control help on the widgets: accessible names and descriptions, the
// panel's tooltips, and the fit controls' tooltip after a fit.
#pragma once

#include <span>
#include <string>

#include "help/control_help.h"

class QWidget;

namespace aprox::help {

// Sets the accessible name and description of the window and of each of
// its controls, found by name; with withToolTips the description is also
// the control's tooltip.
void ApplyHelp(QWidget* window, const ControlHelp& windowHelp, std::span<const ControlHelp> controls,
               bool withToolTips);

// ApplyHelp for the two main windows: on the control panel the description
// is also the tooltip.
void ApplyPanelHelp(QWidget* panel);
void ApplyPlotHelp(QWidget* plot);

// After a press of "Konstrukce", an undo or a redo: the fit controls tell
// the last fit in their tooltip and description (help::FitToolTip); only
// their ordinary text while there is no fit (an empty summary).
void ShowFitSummary(QWidget* panel, const std::string& fitSummary);

}  // namespace aprox::help
