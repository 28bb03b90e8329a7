// Axes with ticks and scale labels, drawn with the canvas.
#pragma once

#include "base/real.h"
#include "draw/mapping.h"
#include "draw/surface.h"
#include "draw/surface_repaint.h"

namespace aprox {

void CanvasLine(Surface& surface, SurfaceRepaint& repaint, const Mapping& map, const TPoint3& from, const TPoint3& to,
                Rgb color);
void HorizontalLine(Surface& surface, SurfaceRepaint& repaint, const Mapping& map, double xa, double xb, double y,
                    Rgb color);
void VerticalLine(Surface& surface, SurfaceRepaint& repaint, const Mapping& map, double ya, double yb, double x,
                  Rgb color);

// The x axis from (x1, y) to (x2, y) and the y axis from (x, y1) to (x, y2),
// each with ticks at the multiples of a power-of-ten unit, the tick labels
// and the scale label. A range with a2 <= a1 draws the line and then raises
// the arithmetic fault of the unit search.
void DrawXAxis(Surface& surface, SurfaceRepaint& repaint, const Mapping& map, double x1, double x2, double y,
               Rgb color);
void DrawYAxis(Surface& surface, SurfaceRepaint& repaint, const Mapping& map, double y1, double y2, double x,
               Rgb color);

}  // namespace aprox
