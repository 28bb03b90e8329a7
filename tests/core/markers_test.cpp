/*
 * Draws markers and polylines on a 500 by 500 surface and reads the pixels back. The fixture maps
 * the world so that one unit is one pixel, which lets a test name its samples by column and row,
 * draw them, and then compare either the set of pixels that are no longer white or the whole
 * surface with one drawn another way.
 */
#include "draw/markers.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/real.h"
#include "draw/raster.h"
#include "surface_pixels.h"

namespace aprox {
namespace {

using testing::FilledSurface;
using testing::PixelSet;
using testing::PixelsNotOf;
using testing::SameBytes;

constexpr Rgb kGreen{0, 150, 0};

// World x = column + 0.5 and world y = -(row + 0.5) land in the middle of
// pixel (column, row).
class MarkerTest : public ::testing::Test {
 protected:
  // The window is x 0..500 and y -500..0, as wide and high as the surface in pixels. World y is
  // negative because it grows upwards while rows grow downwards.
  MarkerTest() : surface_(FilledSurface(500, 500)) { map_.SetWindow(500, 500, 0, 500, -500, 0); }

  static TPoint3 AtPixel(std::int32_t column, std::int32_t row) { return {column + 0.5, -(row + 0.5), 0}; }

  Surface surface_;
  SurfaceRepaint repaint_;
  Mapping map_;
};

struct CrossCase {
  const char* name;
  std::int32_t column, row;
  bool drawn;
};

// A cross fits while its centre is at least 10 from each edge: 10 - 10 = 0 and 489 + 10 = 499 are
// the outermost pixels, while 9 would need column -1 and 490 column 500.
const CrossCase kCrosses[] = {
    {"column 9", 9, 250, false},     {"column 10", 10, 250, true}, {"column 489", 489, 250, true},
    {"column 490", 490, 250, false}, {"row 9", 250, 9, false},     {"row 10", 250, 10, true},
    {"row 489", 250, 489, true},     {"row 490", 250, 490, false}, {"far off", -100000, 250, false},
};

TEST_F(MarkerTest, CrossOfHalfSize10IsDrawnWholeOrNotAtAllAndAlwaysRepainted) {
  for (const CrossCase& c : kCrosses) {
    surface_.FillImage(kWhite);
    // Clears what the previous case left due, so that each case shows its own request, also when
    // nothing is drawn.
    repaint_.RepaintDone();
    DrawCross(surface_, repaint_, map_, AtPixel(c.column, c.row), 10, kGreen);
    EXPECT_TRUE(repaint_.RepaintDue()) << c.name;
    PixelSet expected;
    if (c.drawn) {
      for (std::int32_t k = -10; k <= 10; ++k) {
        expected.insert({c.column + k, c.row});
        expected.insert({c.column, c.row + k});
      }
    }
    EXPECT_EQ(PixelsNotOf(surface_), expected) << c.name;
    if (c.drawn) {
      EXPECT_EQ(surface_.Pixel(c.column, c.row), kGreen) << c.name;
    }
  }
}

// With no arms even a corner pixel has room for the whole cross.
TEST_F(MarkerTest, CrossOfHalfSize0IsOnePixel) {
  DrawCross(surface_, repaint_, map_, AtPixel(0, 499), 0, kGreen);
  EXPECT_EQ(PixelsNotOf(surface_), (PixelSet{{0, 499}}));
}

TEST(DrawCross, DefaultWindowLeftEdgeGetsNoMarker) {
  Surface surface = FilledSurface(500, 500);
  Mapping map;
  map.SetWindow(500, 500, -3, 3, -1, 6);
  SurfaceRepaint repaint;
  // World x = -3 is the window's left edge and falls on column 0, so the left arm would need
  // column -10.
  DrawCross(surface, repaint, map, {-3, 2, 0}, 10, kGreen);
  EXPECT_TRUE(PixelsNotOf(surface).empty());
  EXPECT_TRUE(repaint.RepaintDue());
}

TEST_F(MarkerTest, PolylineOfFewerThanTwoSamplesDrawsNothing) {
  PointBuffer buffer{};
  buffer[0] = AtPixel(10, 10);
  buffer[1] = AtPixel(20, 20);
  DrawPolyline(surface_, map_, buffer, 1, kGreen);
  DrawPolyline(surface_, map_, buffer, 0, kGreen);
  EXPECT_TRUE(PixelsNotOf(surface_).empty());
  DrawPolyline(surface_, map_, buffer, 2, kGreen);
  // The diagonal from (10, 10) to (20, 20) has 11 pixels, both ends included.
  EXPECT_EQ(PixelsNotOf(surface_).size(), 11u);
}

TEST_F(MarkerTest, PolylineLeavesOutSegmentsWithAnEndOffTheSurfaceAndDoesNotBridgeTheGap) {
  PointBuffer buffer{};
  for (int i = 0; i < 31; ++i) buffer[i] = AtPixel(10 + 15 * i, 100 + (i % 3) * 7);
  for (int i = 11; i <= 20; ++i) buffer[i].y = 50;  // row -50: above the surface
  DrawPolyline(surface_, map_, buffer, 31, kGreen);

  Surface expected = FilledSurface(500, 500);
  for (int i = 0; i < 30; ++i) {
    // Segment i joins samples i and i + 1. With samples 11 to 20 off the surface, segments 10 to
    // 20 each lose at least one end.
    if (i >= 10 && i <= 20) continue;
    DrawLine(expected, {map_.ScreenX(buffer[i].x), map_.ScreenY(buffer[i].y)},
             {map_.ScreenX(buffer[i + 1].x), map_.ScreenY(buffer[i + 1].y)}, kGreen);
  }
  EXPECT_TRUE(SameBytes(surface_, expected));
  // Nothing between samples 10 (column 160) and 21 (column 325).
  for (std::int32_t c = 161; c < 325; ++c) {
    for (std::int32_t r = 0; r < 500; ++r) ASSERT_EQ(surface_.Pixel(c, r), kWhite) << c << "," << r;
  }
}

TEST_F(MarkerTest, PolylineCountBeyondTheBufferReadsTheWholeBuffer) {
  PointBuffer buffer{};
  for (int i = 0; i < kBufferSize; ++i) buffer[i] = AtPixel(i % 500, (i * 7) % 500);
  DrawPolyline(surface_, map_, buffer, 900, kGreen);
  Surface whole = FilledSurface(500, 500);
  DrawPolyline(whole, map_, buffer, kBufferSize, kGreen);
  EXPECT_TRUE(SameBytes(surface_, whole));
  // Without this, two blank surfaces would pass as equal.
  EXPECT_FALSE(PixelsNotOf(whole).empty());
}

}  // namespace
}  // namespace aprox
