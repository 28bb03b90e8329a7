#include "draw/axes.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "base/arith_fault.h"
#include "draw/axis_ticks.h"
#include "draw/canvas.h"
#include "draw/index_search.h"
#include "draw/label_font.h"

namespace aprox {
namespace {

// A pixel position moved by delta; positions beyond the 32-bit range stay
// at its ends, far off the surface.
std::int32_t Moved(std::int32_t position, std::int32_t delta) {
  const std::int64_t moved = std::int64_t{position} + delta;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(moved, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::int64_t LabelLength(std::int64_t i) { return static_cast<std::int64_t>(std::to_string(i).size()); }

// A tick whose pixel position along the axis lies farther than this from the
// surface can reach it with neither its mark nor its label (at most 20
// characters, 120 pixels, beside the mark).
constexpr std::int32_t kReach = 160;

enum class Direction { kHorizontal, kVertical };

// Draws the ticks first..last of one axis. Only ticks near the surface are
// visited, and of ticks that share one pixel position (a very wide range)
// only those whose label is not wholly covered by a later one in the same
// place: every write is an overwrite, so the picture equals that of drawing
// each tick in turn, at a cost bounded by the surface's size.
class TickPainter {
 public:
  TickPainter(Canvas& canvas, const Mapping& map, Direction direction, std::int32_t across, double unit,
              std::int32_t extent)
      : canvas_(canvas), map_(map), direction_(direction), across_(across), unit_(unit), extent_(extent) {}

  void Paint(std::int64_t first, std::int64_t last) {
    const std::int32_t lo = -kReach;
    const std::int32_t hi = Moved(extent_, kReach);
    std::int64_t begin = 0;
    std::int64_t end = 0;  // one past the last visible tick
    if (Along(last) >= Along(first)) {
      begin = FirstIndexWhere(first, last, [&](std::int64_t i) { return Along(i) >= lo; });
      end = FirstIndexWhere(first, last, [&](std::int64_t i) { return Along(i) > hi; });
    } else {
      begin = FirstIndexWhere(first, last, [&](std::int64_t i) { return Along(i) <= hi; });
      end = FirstIndexWhere(first, last, [&](std::int64_t i) { return Along(i) < lo; });
    }
    for (std::int64_t p = begin; p < end;) {
      const std::int32_t position = Along(p);
      const std::int64_t q = FirstIndexWhere(p, end - 1, [&](std::int64_t i) { return Along(i) != position; }) - 1;
      PaintStack(p, q, position);
      p = q + 1;
    }
  }

 private:
  // The pixel position of tick i along the axis.
  std::int32_t Along(std::int64_t i) const {
    const double value = ToReal64(static_cast<Ext>(i) * static_cast<Ext>(unit_));
    return direction_ == Direction::kHorizontal ? map_.ScreenX(value) : map_.ScreenY(value);
  }

  // Ticks p..q all at one position. A label is wholly covered by a later
  // label at least as long; the visible ones are q and, going back, each
  // tick longer than all after it (only negative indices grow longer).
  void PaintStack(std::int64_t p, std::int64_t q, std::int32_t position) {
    std::vector<std::int64_t> shown{q};
    for (std::int64_t longest = LabelLength(q); longest <= 19; ++longest) {
      std::int64_t power = 1;  // 10^(longest - 1): the largest index longer than longest is -power
      for (std::int64_t k = 1; k < longest; ++k) power *= 10;
      if (-power < p) break;
      if (-power < shown.back()) shown.push_back(-power);
    }
    for (auto i = shown.rbegin(); i != shown.rend(); ++i) PaintTick(*i, position);
  }

  void PaintTick(std::int64_t i, std::int32_t position) {
    const std::string label = std::to_string(i);
    if (direction_ == Direction::kHorizontal) {
      canvas_.MoveTo(position, Moved(across_, -3));
      canvas_.LineTo(position, Moved(across_, 3));
      canvas_.TextOut(Moved(position, 3), Moved(across_, 5), label);
    } else {
      canvas_.MoveTo(Moved(across_, -3), position);
      canvas_.LineTo(Moved(across_, 3), position);
      canvas_.TextOut(Moved(across_, -25), Moved(position, -15), label);
    }
  }

  Canvas& canvas_;
  const Mapping& map_;
  Direction direction_;
  std::int32_t across_;  // the axis's pixel position on the other coordinate
  double unit_;
  std::int32_t extent_;  // the surface's size along the axis
};

// The ticks of the axis from `from` to `to`, at pixel `across` on the other
// coordinate, with their labels, in the axis's colour; the canvas is left
// in that colour for the axis's own exponent label.
AxisTicks PaintTicks(Canvas& canvas, const Mapping& map, Direction direction, double from, double to,
                     std::int32_t across, std::int32_t extent, Rgb color) {
  canvas.SetFontColor(color);
  canvas.SetPenColor(color);
  const AxisTicks ticks = ComputeAxisTicks(from, to);
  if (ticks.first <= ticks.last) {
    TickPainter(canvas, map, direction, across, ticks.unit, extent).Paint(ticks.first, ticks.last);
  }
  return ticks;
}

}  // namespace

void CanvasLine(Surface& surface, SurfaceRepaint& repaint, const Mapping& map, const TPoint3& from, const TPoint3& to,
                Rgb color) {
  Canvas canvas(surface, repaint);
  canvas.SetPenColor(color);
  canvas.MoveTo(map.ScreenX(from.x), map.ScreenY(from.y));
  canvas.LineTo(map.ScreenX(to.x), map.ScreenY(to.y));
}

void HorizontalLine(Surface& surface, SurfaceRepaint& repaint, const Mapping& map, double xa, double xb, double y,
                    Rgb color) {
  CanvasLine(surface, repaint, map, TPoint3{xa, y, 0}, TPoint3{xb, y, 0}, color);
}

void VerticalLine(Surface& surface, SurfaceRepaint& repaint, const Mapping& map, double ya, double yb, double x,
                  Rgb color) {
  CanvasLine(surface, repaint, map, TPoint3{x, ya, 0}, TPoint3{x, yb, 0}, color);
}

void DrawXAxis(Surface& surface, SurfaceRepaint& repaint, const Mapping& map, double x1, double x2, double y,
               Rgb color) {
  HorizontalLine(surface, repaint, map, x1, x2, y, color);
  Canvas canvas(surface, repaint);
  const std::int32_t yc = map.ScreenY(y);
  const AxisTicks ticks = PaintTicks(canvas, map, Direction::kHorizontal, x1, x2, yc, surface.Width(), color);
  const std::int32_t x_end = map.ScreenX(x2);
  canvas.TextOut(Moved(x_end, -40), Moved(yc, 5), "*10");
  canvas.TextOut(Moved(x_end, -20), Moved(yc, 1), std::to_string(ticks.exponent));
}

void DrawYAxis(Surface& surface, SurfaceRepaint& repaint, const Mapping& map, double y1, double y2, double x,
               Rgb color) {
  VerticalLine(surface, repaint, map, y1, y2, x, color);
  Canvas canvas(surface, repaint);
  const std::int32_t xc = map.ScreenX(x);
  const AxisTicks ticks = PaintTicks(canvas, map, Direction::kVertical, y1, y2, xc, surface.Height(), color);
  const std::int32_t y_end = map.ScreenY(y2);
  canvas.TextOut(Moved(xc, 5), Moved(y_end, 10), "    ");
  canvas.TextOut(Moved(xc, 5), Moved(y_end, 10), "*10");
  canvas.TextOut(Moved(xc, 25), Moved(y_end, 3), std::to_string(ticks.exponent));
}

}  // namespace aprox
