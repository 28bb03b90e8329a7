/*
 * Copies points between the program state's fixed buffer and plain lists. Both loads end in
 * LoadClickedPoints, which keeps the two counters equal, and every count is limited to the buffer
 * before it is used as an index.
 */
#include "session/clicked_points.h"

#include <algorithm>

namespace aprox {

void LoadClickedPoints(ProgramState& state, const std::vector<io::ClickedPoint>& clicked) {
  // Points beyond the buffer are dropped. Entries after the new count keep their old values, so
  // readers must go by the counters.
  const std::size_t count = std::min(clicked.size(), state.Points.size());
  for (std::size_t i = 0; i < count; ++i) {
    state.Points[i].x = clicked[i].x;
    state.Points[i].y = clicked[i].y;
  }
  state.PointCount = static_cast<std::int32_t>(count);
  state.ClickedCount = state.PointCount;
}

void LoadFitPoints(ProgramState& state) {
  // Without a fit the state, counters included, stays unchanged.
  if (!state.LastFit) return;
  std::vector<io::ClickedPoint> used;
  const std::int32_t count = std::clamp(state.LastFit->pointCount, 0, kBufferSize);
  for (std::int32_t i = 0; i < count; ++i) {
    const TPoint3& point = state.LastFit->points[static_cast<std::size_t>(i)];
    used.push_back({point.x, point.y});
  }
  LoadClickedPoints(state, used);
}

std::vector<io::ClickedPoint> ClickedPoints(const ProgramState& state) {
  std::vector<io::ClickedPoint> clicked;
  // Goes by ClickedCount rather than PointCount; a negative count yields an empty list.
  const std::int32_t count = std::clamp(state.ClickedCount, 0, kBufferSize);
  for (std::int32_t i = 0; i < count; ++i) {
    const TPoint3& point = state.Points[static_cast<std::size_t>(i)];
    clicked.push_back({point.x, point.y});
  }
  return clicked;
}

}  // namespace aprox
