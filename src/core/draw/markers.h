// Markers and polylines in world coordinates.
#pragma once

#include <cstdint>

#include "base/real.h"
#include "draw/mapping.h"
#include "draw/surface.h"
#include "draw/surface_repaint.h"

namespace aprox {

// An upright cross of half-size a centred on the point's pixel, drawn only
// when it fits wholly on the surface; a repaint is asked for either way.
void DrawCross(Surface& surface, SurfaceRepaint& repaint, const Mapping& map, const TPoint3& point, std::uint8_t a,
               Rgb color);

// The segments between consecutive samples 0..count-1; a segment with an end
// off the surface is left out whole. No repaint.
void DrawPolyline(Surface& surface, const Mapping& map, const PointBuffer& buffer, std::uint16_t count, Rgb color);

}  // namespace aprox
