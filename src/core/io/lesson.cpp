/*
 * Compares lessons by content and supplies the one that ReadLesson fills in key by key. SameLesson
 * builds on SamePanel, which lists the panel's fields by hand: a field missing from that list can
 * differ unnoticed.
 */
#include "io/lesson.h"

#include <algorithm>
#include <tuple>

#include "commands/startup_inputs.h"

namespace aprox::io {

bool SamePanel(const PanelInputs& a, const PanelInputs& b) {
  const auto fields = [](const PanelInputs& p) {
    return std::tie(p.formula, p.domainFrom, p.domainTo, p.windowX1, p.windowX2, p.windowY1, p.windowY2, p.mouseMode,
                    p.pointCount, p.degree, p.drawPoints, p.drawFunction, p.drawFit, p.drawResiduals);
  };
  const auto same_cell = [](const TableCell& x, const TableCell& y) { return x.x == y.x && x.y == y.y; };
  // Given both ends, std::equal finds tables of different lengths unequal instead of reading past
  // the shorter one.
  return fields(a) == fields(b) &&
         std::equal(a.table.begin(), a.table.end(), b.table.begin(), b.table.end(), same_cell);
}

bool SameLesson(const Lesson& a, const Lesson& b) { return SamePanel(a.panel, b.panel) && a.clicked == b.clicked; }

Lesson StartUpLesson() { return Lesson{StartUpInputs(), {}}; }

}  // namespace aprox::io
