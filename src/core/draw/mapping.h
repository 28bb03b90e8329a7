// The world-to-pixel mapping of the plot: world x grows to the right, world y
// upwards; pixel column 0 is at the left and row 0 at the top.
#pragma once

#include <cstdint>

namespace aprox {

struct Mapping {
  double ScaleX = 0;
  double ScaleY = 0;
  double OffsetX = 0;
  double OffsetY = 0;

  // Maps x1 to column 0 and x2 to column width, y2 to row 0 and y1 to row
  // height. Each value is stored before the next is computed, so a fault
  // (x1 = x2 or y1 = y2) leaves the later ones as they were.
  void SetWindow(std::int32_t width, std::int32_t height, double x1, double x2, double y1, double y2);

  // World to pixel, truncated toward zero. A pixel value beyond the 32-bit
  // range saturates, which is always off the surface.
  std::int32_t ScreenX(double x) const;
  std::int32_t ScreenY(double y) const;
  // Pixel to world, rounded to a 64-bit real.
  double WorldX(std::int32_t column) const;
  double WorldY(std::int32_t row) const;
};

}  // namespace aprox
