#include "commands/commands.h"
#include "draw/markers.h"

namespace aprox {

// The point is stored whether or not its marker fits on the surface.
bool SetPoint(ProgramState& state, SurfaceRepaint& repaint, std::int32_t column, std::int32_t row) {
  if (state.PointCount < 0 || state.PointCount >= kBufferSize) return false;
  const TPoint3 p{state.Map.WorldX(column), state.Map.WorldY(row), 0};
  DrawCross(state.Image, repaint, state.Map, p, 10, kMouseMarkerColor);
  TPoint3& stored = state.Points[static_cast<std::size_t>(state.PointCount)];
  stored.x = p.x;
  stored.y = p.y;
  ++state.PointCount;
  state.ClickedCount = state.PointCount;
  return true;
}

}  // namespace aprox
