/*
 * Checks how Mapping turns world coordinates into pixels of a surface and back, and how a Surface
 * stores its pixels. SetWindow derives scales and offsets from the surface size and the window's
 * bounds, and ScreenX, ScreenY, WorldX and WorldY then work from those values. The exact numbers
 * matter, because truncation turns a tiny rounding difference into a neighbouring pixel.
 */
#include "draw/mapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/arith_fault.h"
#include "base/real.h"
#include "draw/surface.h"
#include "surface_pixels.h"

namespace aprox {
namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

Mapping DefaultMapping() {
  Mapping map;
  map.SetWindow(500, 500, -3, 3, -1, 6);
  return map;
}

// The scales are 500/6 and 500/7 pixels per unit. The offsets are the pixel of world zero: 3 units
// from the left edge is 250, and 6 units below the top is 428.57.
TEST(SetWindow, DefaultWindowStoresTheRoundedScalesAndOffsets) {
  const Mapping map = DefaultMapping();
  EXPECT_EQ(map.ScaleX, 83.33333333333333);
  EXPECT_EQ(map.ScaleY, 71.42857142857143);
  EXPECT_EQ(map.OffsetX, 250.0);
  EXPECT_EQ(map.OffsetY, 428.57142857142856);
}

struct PixelCase {
  const char* name;
  double world;
  std::int32_t pixel;
};

// The stored scale is slightly under 500/6, so x=3 lands just below 500 and truncates to 499.
// Truncation goes towards zero: -3.001 gives about -0.08 and so column 0. Column 500 is off the
// surface, yet it is returned unclipped.
const PixelCase kColumns[] = {
    {"x=-3", -3, 0},
    {"x=0", 0, 250},
    {"x=3 stays below 500", 3, 499},
    {"x=-1", -1, 166},
    {"x=1", 1, 333},
    {"just left of x1 truncates to 0", -3.001, 0},
    {"x=3.006 is column 500", 3.006, 500},
};

const PixelCase kRows[] = {
    {"y=6", 6, 0}, {"y=0", 0, 428}, {"y=-1", -1, 499}, {"y=1", 1, 357}, {"just above y2 truncates to 0", 6.001, 0},
};

TEST(ScreenXY, DefaultWindowTruncatesTheExtendedValue) {
  const Mapping map = DefaultMapping();
  for (const PixelCase& c : kColumns) EXPECT_EQ(map.ScreenX(c.world), c.pixel) << c.name;
  for (const PixelCase& c : kRows) EXPECT_EQ(map.ScreenY(c.world), c.pixel) << c.name;
}

TEST(ScreenXY, ValuesBeyondThe32BitRangeSaturateOffTheSurface) {
  const Mapping map = DefaultMapping();
  EXPECT_EQ(map.ScreenX(1e300), kMax32);
  EXPECT_EQ(map.ScreenX(-1e300), kMin32);
  // Rows grow downwards, so a very low y saturates at the maximum.
  EXPECT_EQ(map.ScreenY(-1e300), kMax32);
  EXPECT_EQ(map.ScreenY(1e300), kMin32);
  // Just past the ends of the range.
  EXPECT_EQ(map.ScreenX(2147483648.0 / map.ScaleX), kMax32);
  // The offset of 250 is added after scaling, so the value is about -2147483650, just under the
  // minimum.
  EXPECT_EQ(map.ScreenX(-2147483900.0 / map.ScaleX), kMin32);
}

TEST(WorldXY, DefaultWindow) {
  const Mapping map = DefaultMapping();
  EXPECT_EQ(map.WorldX(6), -2.9280000000000004);
  EXPECT_EQ(map.ScreenX(map.WorldX(6)), 5);  // one smaller after the round trip
  EXPECT_EQ(map.WorldX(0), -3.0);
  EXPECT_EQ(map.WorldX(500), 3.0);
  EXPECT_EQ(map.WorldY(0), 6.0);
}

TEST(SetWindow, ReversedXMirrorsTheMapping) {
  Mapping map;
  map.SetWindow(500, 500, 3, -3, -1, 6);
  EXPECT_LT(map.ScaleX, 0);
  EXPECT_EQ(map.ScreenX(3), 0);
  EXPECT_EQ(map.ScreenX(-3), 499);
}

// A failing division leaves the values it would have computed, and all
// later ones, as they were.
struct WindowFaultCase {
  const char* name;
  double x1, x2, y1, y2;
  bool scale_x_changes;
};

const WindowFaultCase kWindowFaults[] = {
    {"x1 = x2", 1, 1, -1, 6, false},
    {"both equal", 2, 2, 5, 5, false},
    {"y1 = y2", 0, 10, 4, 4, true},
};

TEST(SetWindow, EqualBoundsRaiseDivisionByZeroAndKeepLaterValues) {
  for (const WindowFaultCase& c : kWindowFaults) {
    Mapping map = DefaultMapping();
    const Mapping before = map;
    EXPECT_THROW(map.SetWindow(500, 500, c.x1, c.x2, c.y1, c.y2), FloatDivideByZero) << c.name;
    // With y1 = y2 the x division has already succeeded, so ScaleX is 500/10 = 50 when the
    // exception leaves.
    EXPECT_EQ(map.ScaleX, c.scale_x_changes ? 500 / (c.x2 - c.x1) : before.ScaleX) << c.name;
    EXPECT_EQ(map.ScaleY, before.ScaleY) << c.name;
    EXPECT_EQ(map.OffsetX, before.OffsetX) << c.name;
    EXPECT_EQ(map.OffsetY, before.OffsetY) << c.name;
  }
}

TEST(SetWindow, ScaleBeyondTheDoubleRangeIsAnOverflow) {
  Mapping map = DefaultMapping();
  const Mapping before = map;
  // The bounds differ by the smallest positive double, so the divisor is not zero but the quotient
  // is too large.
  EXPECT_THROW(map.SetWindow(500, 500, 0, 5e-324, -1, 6), FloatOverflow);
  EXPECT_EQ(map.ScaleX, before.ScaleX);
  EXPECT_EQ(map.OffsetY, before.OffsetY);
}

TEST(Surface, FillImageCoversEveryPixel) {
  Surface surface;
  surface.SetImageSize(500, 500);
  EXPECT_EQ(surface.BytesPerLine(), 1500);
  surface.FillImage({200, 0, 0});
  EXPECT_TRUE(testing::PixelsNotOf(surface, {200, 0, 0}).empty());
  const std::uint8_t* last_row = surface.ScanLine(499);
  // A pixel takes three bytes with the colour's first component last, so 200 is found at offset 2.
  EXPECT_EQ(last_row[3 * 499], 0);
  EXPECT_EQ(last_row[3 * 499 + 1], 0);
  EXPECT_EQ(last_row[3 * 499 + 2], 200);
}

TEST(Surface, NegativeSizeIsEmpty) {
  Surface surface;
  surface.SetImageSize(-5, 10);
  EXPECT_EQ(surface.Width(), 0);
  EXPECT_FALSE(surface.Inside(0, 0));
  // Filling an empty surface must simply return.
  surface.FillImage(kWhite);
}

}  // namespace
}  // namespace aprox
