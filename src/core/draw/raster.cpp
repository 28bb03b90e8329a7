#include "draw/raster.h"

#include <cstdlib>
#include <utility>

namespace aprox {
namespace {

// One pixel in each column after x0 up to x1; the row moves by step
// (+1 or -1) when the decision variable is positive. ady = |dy| < dx.
void ShallowLine(Surface& surface, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t ady,
                 std::int32_t step, Rgb color) {
  const std::int64_t dx = x1 - x0;
  std::int64_t e = 2 * std::int64_t{ady} - dx;
  std::int32_t x = x0;
  std::int32_t y = y0;
  while (x < x1) {
    ++x;
    if (e > 0) {
      y += step;
      e += 2 * (ady - dx);
    } else {
      e += 2 * std::int64_t{ady};
    }
    surface.SetPixel(x, y, color);
  }
}

// One pixel in each row after y0 up to y1 (rows moving by step); the column
// moves right when the decision variable is positive. dx < ady = |dy|.
void SteepLine(Surface& surface, std::int32_t x0, std::int32_t y0, std::int32_t y1, std::int32_t dx, std::int32_t step,
               Rgb color) {
  const std::int64_t ady = std::abs(y1 - y0);
  std::int64_t e = 2 * std::int64_t{dx} - ady;
  std::int32_t x = x0;
  std::int32_t y = y0;
  while (y != y1) {
    y += step;
    if (e > 0) {
      ++x;
      e += 2 * (dx - ady);
    } else {
      e += 2 * std::int64_t{dx};
    }
    surface.SetPixel(x, y, color);
  }
}

}  // namespace

void DrawLine(Surface& surface, PixelPoint a, PixelPoint b, Rgb color) {
  if (!surface.Inside(a.column, a.row) || !surface.Inside(b.column, b.row)) return;
  if (b.column < a.column) std::swap(a, b);
  const std::int32_t x0 = a.column;
  const std::int32_t y0 = a.row;
  const std::int32_t x1 = b.column;
  const std::int32_t y1 = b.row;
  const std::int32_t dx = x1 - x0;
  const std::int32_t dy = y1 - y0;

  surface.SetPixel(x0, y0, color);
  if (dx == 0 && dy == 0) return;

  // The start is the left end, so dx >= 0 and the cases, tested in this
  // order, are: vertical down, vertical up, horizontal, the two diagonals,
  // then steep and shallow lines going down, steep and shallow going up.
  // Every case writes the end pixel; none leaves a pixel out (the canvas's
  // pen lines are the ones that stop short of their end).
  if (dx == 0 && dy > 0) {
    for (std::int32_t r = y0 + 1; r <= y1; ++r) surface.SetPixel(x0, r, color);
  } else if (dx == 0) {
    for (std::int32_t r = y1; r <= y0 - 1; ++r) surface.SetPixel(x0, r, color);
  } else if (dy == 0) {
    for (std::int32_t c = x0 + 1; c <= x1; ++c) surface.SetPixel(c, y0, color);
  } else if (dx == dy) {
    for (std::int32_t k = 1; k <= dx; ++k) surface.SetPixel(x0 + k, y0 + k, color);
  } else if (dx == -dy) {
    for (std::int32_t k = 1; k <= dx; ++k) surface.SetPixel(x0 + k, y0 - k, color);
  } else if (dy > 0 && dx < dy) {
    SteepLine(surface, x0, y0, y1, dx, +1, color);
  } else if (dy > 0) {
    ShallowLine(surface, x0, y0, x1, dy, +1, color);
  } else if (dx < -dy) {
    SteepLine(surface, x0, y0, y1, dx, -1, color);
  } else {
    ShallowLine(surface, x0, y0, x1, -dy, -1, color);
  }
}

}  // namespace aprox
