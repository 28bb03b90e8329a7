/*
 * Draws crosses and sampled curves by mapping world points to pixels and passing pixel pairs to
 * DrawLine.
 */
#include "draw/markers.h"

#include <algorithm>

#include "draw/raster.h"

namespace aprox {

void DrawCross(Surface& surface, SurfaceRepaint& repaint, const Mapping& map, const TPoint3& point, std::uint8_t a,
               Rgb color) {
  const std::int32_t px = map.ScreenX(point.x);
  const std::int32_t py = map.ScreenY(point.y);
  // Tested before px - a and px + a are formed, so saturated pixels cannot overflow there. With a
  // = 2 and width 10, px may be 2 to 7.
  if (a <= px && px < surface.Width() - a && a <= py && py < surface.Height() - a) {
    DrawLine(surface, {px - a, py}, {px + a, py}, color);
    DrawLine(surface, {px, py - a}, {px, py + a}, color);
  }
  repaint.Repaint();
}

void DrawPolyline(Surface& surface, const Mapping& map, const PointBuffer& buffer, std::uint16_t count, Rgb color) {
  // The buffer holds kBufferSize samples; a larger count is read as a full buffer.
  const int samples = std::min<int>(count, kBufferSize);
  // An empty curve must leave before buffer[0] is read.
  if (samples == 0) return;
  PixelPoint previous{map.ScreenX(buffer[0].x), map.ScreenY(buffer[0].y)};
  for (int i = 1; i < samples; ++i) {
    const PixelPoint next{map.ScreenX(buffer[i].x), map.ScreenY(buffer[i].y)};
    if (surface.Inside(previous.column, previous.row) && surface.Inside(next.column, next.row)) {
      DrawLine(surface, previous, next, color);
    }
    // Advances even past a skipped segment, so the curve resumes at the next pair of samples that
    // are both inside.
    previous = next;
  }
}

}  // namespace aprox
