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
  return fields(a) == fields(b) &&
         std::equal(a.Table.begin(), a.Table.end(), b.Table.begin(), b.Table.end(), same_cell);
}

bool SameLesson(const Lesson& a, const Lesson& b) { return SamePanel(a.panel, b.panel) && a.clicked == b.clicked; }

Lesson StartUpLesson() { return Lesson{StartUpInputs(), {}}; }

}  // namespace aprox::io
