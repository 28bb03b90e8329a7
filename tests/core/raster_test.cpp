/*
 * Draws single lines with DrawLine, each on a new surface, and compares the set of pixels found
 * there with the expected set, so a stray pixel fails as surely as a missing one. The expected
 * sets come from a table written by hand and from an integer formula applied to every pair of end
 * points on an 8 by 8 grid. Further tests cover the border of a 500 by 500 surface and the order
 * of the colour bytes.
 */
#include "draw/raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "base/real.h"
#include "surface_pixels.h"

namespace aprox {
namespace {

using testing::FilledSurface;
using testing::PixelSet;
using testing::PixelsNotOf;

constexpr Rgb kInk{200, 0, 0};

PixelSet LinePixels(std::int32_t width, std::int32_t height, PixelPoint a, PixelPoint b) {
  Surface surface = FilledSurface(width, height);
  DrawLine(surface, a, b, kInk);
  return PixelsNotOf(surface);
}

struct LineCase {
  const char* name;
  PixelPoint a, b;
  // Empty when an end point lies off the surface: such a line is not clipped but left out whole.
  std::vector<std::pair<std::int32_t, std::int32_t>> pixels;
};

const LineCase kLines[] = {
    {"A = B", {4, 4}, {4, 4}, {{4, 4}}},
    {"vertical down", {5, 5}, {5, 9}, {{5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}}},
    {"vertical up", {5, 9}, {5, 5}, {{5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}}},
    {"horizontal reversed", {7, 3}, {2, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}},
    {"diagonal down", {2, 2}, {5, 5}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
    {"diagonal up", {2, 5}, {5, 2}, {{2, 5}, {3, 4}, {4, 3}, {5, 2}}},
    {"shallow down", {0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}},
    {"exact halves go toward the start row", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
    {"steep up", {0, 6}, {2, 0}, {{0, 6}, {0, 5}, {1, 4}, {1, 3}, {1, 2}, {2, 1}, {2, 0}}},
    {"steep down", {0, 0}, {2, 6}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}},
    {"shallow up", {0, 6}, {6, 4}, {{0, 6}, {1, 6}, {2, 5}, {3, 5}, {4, 5}, {5, 4}, {6, 4}}},
    {"to column 10 is off the surface", {0, 0}, {10, 0}, {}},
    {"from row -1 is off the surface", {3, -1}, {3, 5}, {}},
    {"column -1", {-1, 4}, {4, 4}, {}},
    {"row 10", {4, 4}, {4, 10}, {}},
};

TEST(DrawLine, WritesExactlyTheCasePixelsWhicheverEndComesFirst) {
  // One expected set serves both directions, so the rounding of halves must not depend on which
  // end is passed first. From (0,0) to (4,2), column 1 lies at row 0.5 and gets row 0, and column
  // 3 lies at 1.5 and gets row 1.
  for (const LineCase& c : kLines) {
    const PixelSet expected(c.pixels.begin(), c.pixels.end());
    EXPECT_EQ(LinePixels(10, 10, c.a, c.b), expected) << c.name;
    EXPECT_EQ(LinePixels(10, 10, c.b, c.a), expected) << c.name << " (ends swapped)";
  }
}

TEST(DrawLine, AllOrNothingAtTheBorderOfTheFullSurface) {
  EXPECT_TRUE(LinePixels(500, 500, {0, 0}, {500, 0}).empty());
  EXPECT_TRUE(LinePixels(500, 500, {250, 250}, {250, -1}).empty());
  EXPECT_EQ(LinePixels(500, 500, {0, 499}, {499, 499}).size(), 500u);
  EXPECT_EQ(LinePixels(500, 500, {499, 0}, {0, 499}).size(), 500u);
}

// The pixel in each step along the longer direction lies k * minor / major
// away, rounded to the nearest integer with an exact half toward the
// left end point (toward the start row for vertical-ish lines).
PixelSet ClosedFormLine(PixelPoint a, PixelPoint b) {
  // Halves are settled from the left end, so the ends are put in that order first. A vertical line
  // may keep its order, as it has no halves.
  if (b.column < a.column) std::swap(a, b);
  const std::int32_t dx = b.column - a.column;
  const std::int32_t dy = b.row - a.row;
  const std::int32_t ady = std::abs(dy);
  const std::int32_t row_step = dy < 0 ? -1 : 1;
  PixelSet pixels;
  if (dx >= ady) {
    for (std::int32_t k = 0; k <= dx; ++k) {
      // Adding dx - 1 instead of dx sends an exact half down: for dx = 4 and ady = 2, k = 1 gives
      // (4 + 3) / 8 = 0 and k = 3 gives (12 + 3) / 8 = 1. In this branch dx is zero just for a
      // single point, where the division must be avoided.
      const std::int32_t off = dx == 0 ? 0 : (2 * k * ady + dx - 1) / (2 * dx);
      pixels.insert({a.column + k, a.row + row_step * off});
    }
  } else {
    for (std::int32_t k = 0; k <= ady; ++k) {
      pixels.insert({a.column + (2 * k * dx + ady - 1) / (2 * ady), a.row + row_step * k});
    }
  }
  return pixels;
}

TEST(DrawLine, EveryLineOnASmallGridMatchesTheClosedForm) {
  for (std::int32_t x0 = 0; x0 < 8; ++x0)
    for (std::int32_t y0 = 0; y0 < 8; ++y0)
      for (std::int32_t x1 = 0; x1 < 8; ++x1)
        for (std::int32_t y1 = 0; y1 < 8; ++y1) {
          ASSERT_EQ(LinePixels(8, 8, {x0, y0}, {x1, y1}), ClosedFormLine({x0, y0}, {x1, y1}))
              << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
        }
}

TEST(DrawLine, WritesBlueGreenRedBytes) {
  Surface surface = FilledSurface(3, 3);
  DrawLine(surface, {1, 2}, {1, 2}, {200, 0, 0});
  // A pixel takes three bytes, so column 1 starts at offset 3 of its row.
  const std::uint8_t* p = surface.ScanLine(2) + 3 * 1;
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(p[2], 200);
}

}  // namespace
}  // namespace aprox
