/*
 * Converts the panel's contents to and from what the rest of the program uses: the inputs of a
 * press, a lesson and a point set. The point count and the degree are held as text and read
 * through SpinValue each time. The table's width does not follow the count text by itself, so
 * ApplyPointCount has to run after that text changes; loading does both through ReplaceTable.
 * ChangedControls compares two panels to find what must be shown anew.
 */
#include "session/panel.h"

#include <algorithm>
#include <utility>

#include "commands/program_state.h"
#include "commands/startup_inputs.h"

namespace aprox {

namespace {

// Column 0 holds the row labels, so point n stands in column n and the grid has one column more
// than it has points.
constexpr int kLabelColumns = 1;

// The texts of an edit or spin edit, in the order of PanelControl.
template <class P>
auto* TextMember(P& panel, PanelControl control) {
  // P is Panel or const Panel, so one switch serves both overloads of TextOf. The null is cast
  // because all returns of an auto function must deduce the same type.
  switch (control) {
    case PanelControl::Edit1: return &panel.Edit1;
    case PanelControl::EditDX1: return &panel.EditDX1;
    case PanelControl::EditDX2: return &panel.EditDX2;
    case PanelControl::EditX1: return &panel.EditX1;
    case PanelControl::EditX2: return &panel.EditX2;
    case PanelControl::EditY1: return &panel.EditY1;
    case PanelControl::EditY2: return &panel.EditY2;
    case PanelControl::SpinEdit1: return &panel.SpinEdit1;
    case PanelControl::SpinEdit2: return &panel.SpinEdit2;
    default: return static_cast<decltype(&panel.Edit1)>(nullptr);
  }
}

template <class P>
auto* CheckMember(P& panel, PanelControl control) {
  switch (control) {
    case PanelControl::RadioButton2: return &panel.MouseMode;
    case PanelControl::CheckBox1: return &panel.CheckBox1;
    case PanelControl::CheckBox2: return &panel.CheckBox2;
    case PanelControl::CheckBox3: return &panel.CheckBox3;
    case PanelControl::CheckResiduals: return &panel.DrawResiduals;
    case PanelControl::CheckExact: return &panel.DrawExact;
    default: return static_cast<decltype(&panel.MouseMode)>(nullptr);
  }
}

std::vector<TableCell> Points(const PointGrid& grid, int count) {
  std::vector<TableCell> points;
  // Row 0 is x and row 1 is y. Empty cells keep their place in the result, and a count of 0 gives
  // no points.
  for (int column = 1; column <= count; ++column) points.push_back({grid.Cell(column, 0), grid.Cell(column, 1)});
  return points;
}

void ReplaceTable(Panel& panel, const std::vector<TableCell>& points, std::int32_t pointCount) {
  PointGrid& grid = panel.StringGrid1;
  // Clears up to the widest grid, not just the columns shown, or old cells to the right would come
  // back when the count is raised. The labels in column 0 stay.
  for (int column = 1; column < kMaxGridColCount; ++column) {
    for (int row = 0; row < PointGrid::kRowCount; ++row) {
      if (!grid.Cell(column, row).empty()) grid.SetCell(column, row, {});
    }
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const int column = static_cast<int>(i) + 1;
    grid.SetCell(column, 0, points[i].x);
    grid.SetCell(column, 1, points[i].y);
  }
  // The text has to be set first, as ApplyPointCount takes the width from it. The count is given
  // apart from the points because a lesson can hold more points than it shows.
  panel.SpinEdit1 = SpinText(pointCount, kPointCountRange);
  ApplyPointCount(panel);
}

}  // namespace

Panel StartUpPanel() {
  Panel panel;
  panel.StringGrid1 = PointGrid(startup::kPointCount + kLabelColumns, kLabelColumns);
  // The labels are written once here; loading a lesson or a point set leaves column 0 alone.
  panel.StringGrid1.SetCell(0, 0, startup::kRowLabels.x);
  panel.StringGrid1.SetCell(0, 1, startup::kRowLabels.y);
  SetFromLesson(panel, io::StartUpLesson());
  return panel;
}

std::string* TextOf(Panel& panel, PanelControl control) { return TextMember(panel, control); }
const std::string* TextOf(const Panel& panel, PanelControl control) { return TextMember(panel, control); }
bool* CheckOf(Panel& panel, PanelControl control) { return CheckMember(panel, control); }
const bool* CheckOf(const Panel& panel, PanelControl control) { return CheckMember(panel, control); }

const SpinRange* RangeOf(PanelControl control) {
  if (control == PanelControl::SpinEdit1) return &kPointCountRange;
  if (control == PanelControl::SpinEdit2) return &kDegreeRange;
  return nullptr;
}

// Five points make six columns, the first for the labels. The sum is widened so that adding 1
// cannot overflow.
void ApplyPointCount(Panel& panel) { panel.StringGrid1.SetColCount(static_cast<long long>(PointCountOf(panel)) + 1); }

std::int32_t PointCountOf(const Panel& panel) { return SpinValue(panel.SpinEdit1, kPointCountRange); }
std::int32_t DegreeOf(const Panel& panel) { return SpinValue(panel.SpinEdit2, kDegreeRange); }

PanelInputs GatherInputs(const Panel& panel) {
  PanelInputs inputs;
  inputs.Edit1 = panel.Edit1;
  inputs.EditDX1 = panel.EditDX1;
  inputs.EditDX2 = panel.EditDX2;
  inputs.EditX1 = panel.EditX1;
  inputs.EditX2 = panel.EditX2;
  inputs.EditY1 = panel.EditY1;
  inputs.EditY2 = panel.EditY2;
  inputs.MouseMode = panel.MouseMode;
  inputs.SpinEdit1 = PointCountOf(panel);
  inputs.SpinEdit2 = DegreeOf(panel);
  // The clamp limits only how many columns are read into the table; SpinEdit1 itself keeps the
  // count as it was read.
  inputs.Table = Points(panel.StringGrid1, std::clamp(inputs.SpinEdit1, 0, kBufferSize));
  inputs.CheckBox1 = panel.CheckBox1;
  inputs.CheckBox2 = panel.CheckBox2;
  inputs.CheckBox3 = panel.CheckBox3;
  inputs.DrawResiduals = panel.DrawResiduals;
  inputs.DrawExact = panel.DrawExact;
  return inputs;
}

io::Lesson LessonOf(const Panel& panel, std::vector<io::ClickedPoint> clicked) {
  io::Lesson lesson{GatherInputs(panel), std::move(clicked)};
  PanelInputs& in = lesson.panel;
  // Replaces the counts GatherInputs took from the raw texts with those that LeftSpinText gives,
  // so a half-typed count is not what the lesson stores.
  in.SpinEdit1 = SpinValue(LeftSpinText(panel.SpinEdit1, kPointCountRange), kPointCountRange);
  in.SpinEdit2 = SpinValue(LeftSpinText(panel.SpinEdit2, kDegreeRange), kDegreeRange);
  int last = in.SpinEdit1;
  // Searches from the right for the last filled column beyond the count, and stops there because
  // last then exceeds column. With a count of 3 and something in column 5, the table gets 5
  // entries, column 4 included even when empty, while SpinEdit1 stays 3.
  for (int column = kMaxPointCount; column > last; --column) {
    if (!panel.StringGrid1.Cell(column, 0).empty() || !panel.StringGrid1.Cell(column, 1).empty()) last = column;
  }
  in.Table = Points(panel.StringGrid1, last);
  return lesson;
}

void SetFromLesson(Panel& panel, const io::Lesson& lesson) {
  const PanelInputs& in = lesson.panel;
  panel.Edit1 = in.Edit1;
  panel.EditDX1 = in.EditDX1;
  panel.EditDX2 = in.EditDX2;
  panel.EditX1 = in.EditX1;
  panel.EditX2 = in.EditX2;
  panel.EditY1 = in.EditY1;
  panel.EditY2 = in.EditY2;
  panel.MouseMode = in.MouseMode;
  panel.CheckBox1 = in.CheckBox1;
  panel.CheckBox2 = in.CheckBox2;
  panel.CheckBox3 = in.CheckBox3;
  panel.DrawResiduals = in.DrawResiduals;
  // Writes SpinEdit1 and the table's width as well, which leaves only the degree to set.
  ReplaceTable(panel, in.Table, in.SpinEdit1);
  panel.SpinEdit2 = SpinText(in.SpinEdit2, kDegreeRange);
}

void SetPointSet(Panel& panel, const std::vector<TableCell>& points) {
  // The count is the number of points, so the table shows just these.
  ReplaceTable(panel, points, static_cast<std::int32_t>(points.size()));
  panel.MouseMode = false;
}

std::vector<TableCell> ShownPoints(const Panel& panel) {
  // Reads the count the way LessonOf does, but leaves out filled columns beyond it.
  return Points(panel.StringGrid1, SpinValue(LeftSpinText(panel.SpinEdit1, kPointCountRange), kPointCountRange));
}

std::vector<PanelControl> AllControls() {
  std::vector<PanelControl> controls;
  for (const PanelControlEntry& entry : kPanelControlList) controls.push_back(entry.control);
  return controls;
}

std::vector<PanelControl> ChangedControls(const Panel& before, const Panel& after) {
  std::vector<PanelControl> changed;
  for (const PanelControl control : AllControls()) {
    bool same = true;
    if (const std::string* text = TextOf(before, control)) {
      // The same control picks the same member in both panels, so this pointer is not null either.
      same = *text == *TextOf(after, control);
    } else if (control == PanelControl::StringGrid1) {
      same = before.StringGrid1 == after.StringGrid1;
    } else {
      // Relies on CheckMember knowing each control that is neither a text nor the table; a new
      // control missing from both switches would give a null pointer here.
      same = *CheckMember(before, control) == *CheckMember(after, control);
    }
    if (!same) changed.push_back(control);
  }
  return changed;
}

}  // namespace aprox
