// The control panel as plain data: the text of every edit and spin edit,
// every cell of the point table (the hidden columns too), the input mode and
// the ticked layers, and the residual switch of the result window. A front
// end shows it and hands every change of a control to the session.
#pragma once

#include <string>
#include <vector>

#include "base/panel_limits.h"
#include "commands/panel_inputs.h"
#include "io/lesson.h"
#include "panel/panel_control.h"
#include "panel/point_grid.h"
#include "panel/spin_text.h"

namespace aprox {

inline constexpr SpinRange kPointCountRange{kMinPointCount, kMaxPointCount};  // SpinEdit1
inline constexpr SpinRange kDegreeRange{kMinDegree, kMaxDegree};              // SpinEdit2

// Each member holds the value of the control named beside it; the edits,
// the radio pair and the check boxes are the fields a snapshot of the inputs
// has too.
struct Panel : PanelFields {
  std::string pointCount;  // SpinEdit1's text
  std::string degree;      // SpinEdit2's text
  PointGrid table{1, 0};   // StringGrid1

  friend bool operator==(const Panel&, const Panel&) = default;
};

// The panel as every run starts.
Panel StartUpPanel();

// The text of an edit or a spin edit; null for any other control.
std::string* TextOf(Panel& panel, PanelControl control);
const std::string* TextOf(const Panel& panel, PanelControl control);
// The state of a check box, a radio button or the residual switch; null for
// any other control.
bool* CheckOf(Panel& panel, PanelControl control);
const bool* CheckOf(const Panel& panel, PanelControl control);
// The range of a spin edit; none for any other control.
const SpinRange* RangeOf(PanelControl control);

// A change of either spin edit: the table's column count becomes the point
// count plus one, one label column and one column per point.
void ApplyPointCount(Panel& panel);

// The values the spin edits stand for now, not pulled into their ranges.
std::int32_t PointCountOf(const Panel& panel);
std::int32_t DegreeOf(const Panel& panel);

// What a press of "Konstrukce" reads: point i from column i + 1 of the
// table, as many points as the point count says (a column beyond the table
// reads as empty).
PanelInputs GatherInputs(const Panel& panel);

// The lesson a file keeps: the spin values pulled into their ranges, as
// leaving the fields would, and the table's points up to the last one with a
// text, hidden columns included.
io::Lesson LessonOf(const Panel& panel, std::vector<io::ClickedPoint> clicked);

// Sets the panel from a lesson as if the user had typed it all: the table
// replaced, hidden columns included, then the point count, which shows or
// hides columns as typing it would. The residual switch stays.
void SetFromLesson(Panel& panel, const io::Lesson& lesson);

// A point set replaces the table and the point count and switches to table
// input; the rest stays.
void SetPointSet(Panel& panel, const std::vector<TableCell>& points);

// The table's shown points, for a point set's file.
std::vector<TableCell> ShownPoints(const Panel& panel);

// Every control, in the order of PanelControl.
std::vector<PanelControl> AllControls();

// The controls whose value differs, in the order of PanelControl.
std::vector<PanelControl> ChangedControls(const Panel& before, const Panel& after);

}  // namespace aprox
