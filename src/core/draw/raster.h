// The pixel line rasterizer: integer arithmetic straight into the rows.
#pragma once

#include <cstdint>

#include "draw/surface.h"

namespace aprox {

struct PixelPoint {
  std::int32_t column = 0;
  std::int32_t row = 0;
};

// A one-pixel line from a to b, both end pixels included. All or nothing:
// when either end lies off the surface nothing is drawn. No repaint.
void DrawLine(Surface& surface, PixelPoint a, PixelPoint b, Rgb color);

}  // namespace aprox
