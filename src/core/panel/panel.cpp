/*
 * Converts between the editable panel, kept as texts, flags and a point grid, and the values a
 * press or a lesson file needs. The two member templates map a control to its field, and lookup
 * and comparison go through them. Every table replacement runs through ReplaceTable, which writes
 * the cells, then the count text, then the column count derived from that text. Reading goes the
 * other way: the count text is parsed first and decides how many columns become points.
 */
#include "panel/panel.h"

#include <algorithm>
#include <utility>

#include "commands/program_state.h"
#include "commands/startup_inputs.h"

namespace aprox {

namespace {

// Serves both as the extra column in the starting count and as the number of fixed columns.
constexpr int kLabelColumns = 1;

// The texts of an edit or spin edit, in the order of PanelControl.
template <class P>
auto* TextMember(P& panel, PanelControl control) {
  switch (control) {
    case PanelControl::Edit1: return &panel.formula;
    case PanelControl::EditDX1: return &panel.domainFrom;
    case PanelControl::EditDX2: return &panel.domainTo;
    case PanelControl::EditX1: return &panel.windowX1;
    case PanelControl::EditX2: return &panel.windowX2;
    case PanelControl::EditY1: return &panel.windowY1;
    case PanelControl::EditY2: return &panel.windowY2;
    case PanelControl::SpinEdit1: return &panel.pointCount;
    case PanelControl::SpinEdit2: return &panel.degree;
    // The cast gives null the same pointer type as the other returns, which the deduced return
    // type requires; for a const panel that is a pointer to const.
    default: return static_cast<decltype(&panel.formula)>(nullptr);
  }
}

template <class P>
auto* CheckMember(P& panel, PanelControl control) {
  switch (control) {
    case PanelControl::RadioButton2: return &panel.mouseMode;
    case PanelControl::CheckBox1: return &panel.drawPoints;
    case PanelControl::CheckBox2: return &panel.drawFunction;
    case PanelControl::CheckBox3: return &panel.drawFit;
    case PanelControl::CheckResiduals: return &panel.drawResiduals;
    case PanelControl::CheckExact: return &panel.drawExact;
    default: return static_cast<decltype(&panel.mouseMode)>(nullptr);
  }
}

// Column 0 holds the row labels, so point i comes from column i + 1. A count of 0 or less gives an
// empty list.
std::vector<TableCell> Points(const PointGrid& grid, int count) {
  std::vector<TableCell> points;
  for (int column = 1; column <= count; ++column) points.push_back({grid.Cell(column, 0), grid.Cell(column, 1)});
  return points;
}

void ReplaceTable(Panel& panel, const std::vector<TableCell>& points, std::int32_t pointCount) {
  PointGrid& grid = panel.table;
  // Starts at 1 to keep the row labels, and runs over hidden columns too, so that no old text
  // reappears when the count is raised later.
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
  // The text must be set before ApplyPointCount, which reads the count back from it. A count
  // outside the range is stored as the nearest limit.
  panel.pointCount = SpinText(pointCount, kPointCountRange);
  ApplyPointCount(panel);
}

}  // namespace

Panel StartUpPanel() {
  Panel panel;
  panel.table = PointGrid(startup::kPointCount + kLabelColumns, kLabelColumns);
  panel.table.SetCell(0, 0, startup::kRowLabels.x);
  panel.table.SetCell(0, 1, startup::kRowLabels.y);
  // Leaves column 0 alone, so the labels written above survive.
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

// Widened before adding 1, since the typed text may be as large as 2147483647, where a 32-bit sum
// would overflow. SetColCount then limits the result.
void ApplyPointCount(Panel& panel) { panel.table.SetColCount(static_cast<long long>(PointCountOf(panel)) + 1); }

std::int32_t PointCountOf(const Panel& panel) { return SpinValue(panel.pointCount, kPointCountRange); }
std::int32_t DegreeOf(const Panel& panel) { return SpinValue(panel.degree, kDegreeRange); }

PanelInputs GatherInputs(const Panel& panel) {
  const std::int32_t pointCount = PointCountOf(panel);
  // The count is passed on as typed, even out of range, while the list of points is limited to the
  // buffer: a typed -3 gives pointCount -3 and no points.
  return {panel, pointCount, DegreeOf(panel), Points(panel.table, std::clamp(pointCount, 0, kBufferSize))};
}

io::Lesson LessonOf(const Panel& panel, std::vector<io::ClickedPoint> clicked) {
  io::Lesson lesson{GatherInputs(panel), std::move(clicked)};
  PanelInputs& in = lesson.panel;
  // Replaces the raw values from GatherInputs. A text that is no number is left alone by
  // LeftSpinText and then reads as the minimum.
  in.pointCount = SpinValue(LeftSpinText(panel.pointCount, kPointCountRange), kPointCountRange);
  in.degree = SpinValue(LeftSpinText(panel.degree, kDegreeRange), kDegreeRange);
  int last = in.pointCount;
  // Searches from the right and ends at the first column with a text in either row, because last
  // then equals column. With a count of 5 and a text in column 9, nine points are kept, blank ones
  // between included.
  for (int column = kMaxPointCount; column > last; --column) {
    if (!panel.table.Cell(column, 0).empty() || !panel.table.Cell(column, 1).empty()) last = column;
  }
  in.table = Points(panel.table, last);
  return lesson;
}

void SetFromLesson(Panel& panel, const io::Lesson& lesson) {
  const PanelInputs& in = lesson.panel;
  const bool drawExact = panel.drawExact;  // no lesson holds it
  // Copies just the fields shared with the inputs; the count, degree and grid are texts or cells
  // of the panel and are set separately below.
  static_cast<PanelFields&>(panel) = in;
  panel.drawExact = drawExact;
  ReplaceTable(panel, in.table, in.pointCount);
  panel.degree = SpinText(in.degree, kDegreeRange);
}

void SetPointSet(Panel& panel, const std::vector<TableCell>& points) {
  // A set smaller than the minimum count shows the minimum, with the remaining columns empty.
  ReplaceTable(panel, points, static_cast<std::int32_t>(points.size()));
  panel.mouseMode = false;
}

std::vector<TableCell> ShownPoints(const Panel& panel) {
  return Points(panel.table, SpinValue(LeftSpinText(panel.pointCount, kPointCountRange), kPointCountRange));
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
      same = *text == *TextOf(after, control);
    } else if (control == PanelControl::StringGrid1) {
      same = before.table == after.table;
    } else {
      // Reached only by controls that CheckMember knows. A control added to the list needs a case
      // in TextMember or CheckMember, or a branch here, since this dereferences the result
      // unchecked.
      same = *CheckMember(before, control) == *CheckMember(after, control);
    }
    if (!same) changed.push_back(control);
  }
  return changed;
}

}  // namespace aprox
