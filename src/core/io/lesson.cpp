#include "io/lesson.h"

#include <algorithm>
#include <tuple>

#include "commands/startup_inputs.h"

namespace aprox::io {

bool SamePanel(const PanelInputs& a, const PanelInputs& b) {
  const auto fields = [](const PanelInputs& p) {
    return std::tie(p.Edit1, p.EditDX1, p.EditDX2, p.EditX1, p.EditX2, p.EditY1, p.EditY2, p.MouseMode, p.SpinEdit1,
                    p.SpinEdit2, p.CheckBox1, p.CheckBox2, p.CheckBox3, p.DrawResiduals);
  };
  const auto same_cell = [](const TableCell& x, const TableCell& y) { return x.x == y.x && x.y == y.y; };
  return fields(a) == fields(b) && std::equal(a.Table.begin(), a.Table.end(), b.Table.begin(), b.Table.end(), same_cell);
}

bool SameLesson(const Lesson& a, const Lesson& b) { return SamePanel(a.panel, b.panel) && a.clicked == b.clicked; }

Lesson StartUpLesson() { return Lesson{StartUpInputs(), {}}; }

void LoadClickedPoints(ProgramState& state, const std::vector<ClickedPoint>& clicked) {
  const std::size_t count = std::min(clicked.size(), state.Points.size());
  for (std::size_t i = 0; i < count; ++i) {
    state.Points[i].x = clicked[i].x;
    state.Points[i].y = clicked[i].y;
    state.Clicked[i] = state.Points[i];
  }
  state.PointCount = static_cast<std::int32_t>(count);
  state.ClickedCount = state.PointCount;
}

std::vector<ClickedPoint> ClickedPoints(const ProgramState& state) {
  std::vector<ClickedPoint> clicked;
  const std::int32_t count = std::clamp(state.ClickedCount, 0, kBufferSize);
  for (std::int32_t i = 0; i < count; ++i) {
    const TPoint3& point = state.Clicked[static_cast<std::size_t>(i)];
    clicked.push_back({point.x, point.y});
  }
  return clicked;
}

}  // namespace aprox::io
