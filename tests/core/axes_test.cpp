/*
 * Checks the axes in two stages: ComputeAxisTicks picks a unit and a range of tick indices, and
 * DrawXAxis and DrawYAxis put line, ticks and labels on a surface. Both stages have a slow
 * reference here: SteppedTicks counts from zero, and SteppedXAxis and SteppedYAxis draw each tick
 * it finds, so that pictures can be compared byte for byte. Labels bring white boxes with them, so
 * later drawing covers earlier drawing and a reference must keep the same order of calls. Ranges
 * too wide or too far from zero to step through are checked by known indices, or just for
 * finishing.
 */
#include "draw/axes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/arith_fault.h"
#include "base/real.h"
#include "draw/axis_ticks.h"
#include "draw/canvas.h"
#include "draw/label_font.h"
#include "surface_pixels.h"

namespace aprox {
namespace {

using testing::FilledSurface;
using testing::PixelsNotOf;
using testing::SameBytes;

constexpr Rgb kRed{200, 0, 0};

// ---- Unit search and tick range ---------------------------------------

struct TicksCase {
  const char* name;
  double a1, a2;
  std::int32_t exponent;
  // Both ends are included; a first index above the last means that there are no ticks.
  std::int64_t first, last;
};

// For -3..3 the unit comes out slightly above 1, so 3 units already pass the end. The first index
// is the one before the step that leaves the range, -2; the last is one less than the greatest
// index not past the end, so 2 gives 1. A range from 0 begins at index 1, without a tick at zero,
// and 2.5..12 begins at 2, which lies before the axis starts.
const TicksCase kTicks[] = {
    {"default x", -3, 3, 0, -2, 1},
    {"default y", -1, 6, 0, -1, 4},
    {"0..10", 0, 10, 0, 1, 8},
    {"0..3 needs the next unit", 0, 3, -1, 1, 28},
    {"0..1", 0, 1, -1, 1, 8},
    {"2.5..12", 2.5, 12, 0, 2, 10},
    {"-2.5..7", -2.5, 7, 0, -2, 5},
    {"-1000..5000", -1000, 5000, 3, -1, 3},
    {"0.001..0.005", 0.001, 0.005, -3, 1, 3},
};

TEST(ComputeAxisTicks, UnitExponentAndTickRange) {
  for (const TicksCase& c : kTicks) {
    const AxisTicks ticks = ComputeAxisTicks(c.a1, c.a2);
    EXPECT_EQ(ticks.exponent, c.exponent) << c.name;
    EXPECT_EQ(ticks.first, c.first) << c.name;
    EXPECT_EQ(ticks.last, c.last) << c.name;
  }
}

TEST(ComputeAxisTicks, TheUnitIsRepeatedlyDividedNotAFreshPowerOfTen) {
  // Thirty divisions by ten, each rounded to double, leave this error in the unit. It decides
  // cases such as 0..3: 3 divided by this unit is just below 3, so the search goes on to a tenth.
  EXPECT_EQ(ComputeAxisTicks(-3, 3).unit, 1.0000000000000004);
  EXPECT_EQ(ComputeAxisTicks(0, 3).unit, 0.10000000000000005);
  // The range holds 100 units of 1e30, so the search stops before its first division and the unit
  // is exact.
  EXPECT_EQ(ComputeAxisTicks(0, 1e32).unit, 1e30);
  EXPECT_EQ(ComputeAxisTicks(0, 1e32).exponent, 30);
}

// The first and last index by stepping one unit at a time from zero.
AxisTicks SteppedTicks(double a1, double a2) {
  AxisTicks ticks;
  ticks.unit = 1e30;
  ticks.exponent = 30;
  // Finds the largest unit that fits into the range at least three times, going down from 1e30.
  // Needs a1 < a2: with a reversed range the quotient would stay below 3 even at a unit of zero,
  // and the loop would not end.
  while ((static_cast<Ext>(a2) - a1) / ticks.unit < 3) {
    // The division is done in extended precision and rounded to double at each step. Rounding only
    // once at the end could give a unit with other last digits, and with it other indices.
    ticks.unit = static_cast<double>(static_cast<Ext>(ticks.unit) / 10);
    --ticks.exponent;
  }
  const Ext unit = ticks.unit;
  std::int64_t i = 0;
  // The body runs before the test, so the first index is never 0: it is at least 1 for a start of
  // zero or more, minus zero included, and at most -1 for a negative one.
  if (a1 >= 0) {
    do ++i;
    while (!((i + 1) * unit > a1));
  } else {
    do --i;
    while (!((i - 1) * unit < a1));
  }
  ticks.first = i;
  // Goes on from the first index to the greatest one not past a2, then gives up one more. For
  // 0..10 it stops at 9, as 10 units pass 10, and the last index is 8. Since it takes at least one
  // step, the last index never falls below the first.
  do ++i;
  while (!((i + 1) * unit > a2));
  ticks.last = i - 1;
  return ticks;
}

struct RangeCase {
  const char* name;
  double a1, a2;
};

const RangeCase kSteppedRanges[] = {
    {"starts on a multiple of 1e30", 2e30, 1e32},
    {"starts on a negative multiple", -2e30, 1e32},
    {"ends on a multiple", 0, 8e30},
    {"negative start on a multiple of 1e30", -7e30, -2e30},
    {"both negative", -12.5, -3},
    {"negative, one unit wide start", -1, 2.5},
    {"zero to 1e30 * 3", 0, 3e30},
    {"minus zero", -0.0, 7},
    {"tiny", 1e-300, 5e-300},
    {"denormal unit", 0, 3e-320},
    {"2^31 units from zero", 2147483647.0, 2147483690.0},
    {"-2^31 units", -2147483700.0, -2147483600.0},
    {"wide", -5e33, 9e33},
};

TEST(ComputeAxisTicks, AgreesWithSteppingOneUnitAtATime) {
  for (const RangeCase& c : kSteppedRanges) {
    const AxisTicks stepped = SteppedTicks(c.a1, c.a2);
    const AxisTicks ticks = ComputeAxisTicks(c.a1, c.a2);
    EXPECT_EQ(ticks.unit, stepped.unit) << c.name;
    EXPECT_EQ(ticks.exponent, stepped.exponent) << c.name;
    EXPECT_EQ(ticks.first, stepped.first) << c.name;
    EXPECT_EQ(ticks.last, stepped.last) << c.name;
  }
}

TEST(ComputeAxisTicks, FarFromZeroFindsTheFirstTickWithoutStepping) {
  const AxisTicks ticks = ComputeAxisTicks(1e12, 1e12 + 3);
  EXPECT_EQ(ticks.exponent, -1);
  const Ext unit = ticks.unit;
  // The first index reached by stepping: the one before it has not passed a1.
  EXPECT_TRUE((ticks.first + 1) * unit > 1e12L);
  EXPECT_FALSE(ticks.first * unit > 1e12L);
  // The unit is 0.10000000000000005, so 1e13 units come to slightly more than 1e12 and the index
  // before that is the first.
  EXPECT_EQ(ticks.first, 9'999'999'999'999);  // a1 / unit is just below 1e13
  // The end lies just below 10,000,000,000,030 units, so ...029 is the greatest index not past it,
  // and the last tick is one less.
  EXPECT_EQ(ticks.last, 10'000'000'000'028);
}

TEST(ComputeAxisTicks, VeryWideRangeCountsTicksOf1e30) {
  const AxisTicks ticks = ComputeAxisTicks(-1e38, 1e38);
  EXPECT_EQ(ticks.exponent, 30);
  // The tolerance of one index allows for 1e38 and 1e30 not being exact as doubles, so that their
  // quotient may fall on either side of 1e8.
  EXPECT_NEAR(static_cast<double>(ticks.first), -1e8, 1);
  EXPECT_NEAR(static_cast<double>(ticks.last), 1e8 - 1, 1);
}

TEST(ComputeAxisTicks, IndicesBeyondTheLabelRangeAreLeftOut) {
  const AxisTicks whole = ComputeAxisTicks(-1e300, 1e300);
  // An end of 1e300 is about 1e270 units from zero, far more than a 64-bit index can hold, so the
  // range is cut to the limit on both sides.
  EXPECT_EQ(whole.first, -kMaxTickIndex);
  EXPECT_EQ(whole.last, kMaxTickIndex);
  const AxisTicks none = ComputeAxisTicks(1e300, 2e300);
  // Here even the start is beyond the limit, so nothing remains and the range comes back empty.
  EXPECT_GT(none.first, none.last);
}

struct FaultCase {
  const char* name;
  double a1, a2;
  bool invalid;  // 0/0 rather than x/0
};

const FaultCase kFaults[] = {
    {"reversed", 3, -3, false},
    {"reversed tiny", 1e-300, 0, false},
    {"equal", 2, 2, true},
    {"both zero", 0, 0, true},
};

// A range that is not positive never holds three units, so the unit is divided until it underflows
// to zero. The next quotient then faults: -6/0 for 3..-3 is a division by zero, 0/0 for 2..2 an
// invalid operation.
TEST(ComputeAxisTicks, ReversedOrEqualRangeFaultsOnceTheUnitIsZero) {
  for (const FaultCase& c : kFaults) {
    if (c.invalid) {
      EXPECT_THROW(ComputeAxisTicks(c.a1, c.a2), FloatInvalidOperation) << c.name;
    } else {
      EXPECT_THROW(ComputeAxisTicks(c.a1, c.a2), FloatDivideByZero) << c.name;
    }
  }
}

// ---- The axes on the surface -------------------------------------------

class AxesTest : public ::testing::Test {
 protected:
  // With this window x = 0 falls on column 250 and y = 0 on row 428, the two positions from which
  // the expected picture below is measured.
  AxesTest() : surface_(FilledSurface(500, 500)) { map_.SetWindow(500, 500, -3, 3, -1, 6); }

  Surface surface_;
  SurfaceRepaint repaint_;
  Mapping map_;
};

// The cells of a text, as the canvas writes them.
void PutText(Surface& surface, std::int32_t left, std::int32_t top, const std::string& text, Rgb ink) {
  for (std::int64_t x = 0; x < LabelTextWidth(text); ++x) {
    for (std::int32_t y = 0; y < kLabelCellHeight; ++y) {
      const char ch = text[static_cast<std::size_t>(x / kLabelAdvance)];
      const bool inked = LabelGlyphPixel(ch, static_cast<std::int32_t>(x % kLabelAdvance), y);
      // Pixels without ink are set to white and not skipped, so a label wipes whatever its cells
      // cover.
      surface.SetPixel(left + static_cast<std::int32_t>(x), top + y, inked ? ink : kWhite);
    }
  }
}

TEST_F(AxesTest, DefaultWindowPicturePixelForPixel) {
  DrawXAxis(surface_, repaint_, map_, -3, 3, 0, kRed);
  DrawYAxis(surface_, repaint_, map_, -1, 6, 0, kRed);
  EXPECT_TRUE(repaint_.RepaintDue());

  // Built in drawing order, x axis first, because the white label boxes overwrite what is already
  // there. Positions follow from the tick: the one at column 83 runs from three rows above the
  // axis to two below, as a line leaves out its end, and its label starts at column 86.
  Surface expected = FilledSurface(500, 500);
  for (std::int32_t c = 0; c <= 498; ++c) expected.SetPixel(c, 428, kRed);
  for (std::int32_t column : {83, 166, 250, 333}) {
    for (std::int32_t r = 425; r <= 430; ++r) expected.SetPixel(column, r, kRed);
  }
  PutText(expected, 86, 433, "-2", kRed);
  PutText(expected, 169, 433, "-1", kRed);
  PutText(expected, 253, 433, "0", kRed);
  PutText(expected, 336, 433, "1", kRed);
  PutText(expected, 459, 433, "*10", kRed);
  PutText(expected, 479, 429, "0", kRed);
  for (std::int32_t r = 1; r <= 499; ++r) expected.SetPixel(250, r, kRed);
  const std::int32_t tick_rows[] = {428, 357, 285, 214, 142};
  const char* tick_labels[] = {"0", "1", "2", "3", "4"};
  // The tick for -1 falls on row 500, just off the surface, so only the upper part of its label
  // shows, starting 15 rows higher.
  PutText(expected, 225, 485, "-1", kRed);
  for (int k = 0; k < 5; ++k) {
    for (std::int32_t c = 247; c <= 252; ++c) expected.SetPixel(c, tick_rows[k], kRed);
    PutText(expected, 225, tick_rows[k] - 15, tick_labels[k], kRed);
  }
  PutText(expected, 255, 10, "    ", kRed);
  PutText(expected, 255, 10, "*10", kRed);
  PutText(expected, 275, 3, "0", kRed);

  for (std::int32_t r = 0; r < 500; ++r) {
    for (std::int32_t c = 0; c < 500; ++c) {
      // Stops at the first wrong pixel; otherwise a shifted axis could report thousands of them.
      ASSERT_EQ(surface_.Pixel(c, r), expected.Pixel(c, r)) << "pixel " << c << "," << r;
    }
  }
  // A few of the facts above, spelled out.
  EXPECT_EQ(surface_.Pixel(498, 428), kRed);
  EXPECT_EQ(surface_.Pixel(499, 428), kWhite);
  EXPECT_EQ(surface_.Pixel(250, 0), kWhite);
  EXPECT_EQ(surface_.Pixel(250, 1), kRed);
  EXPECT_EQ(surface_.Pixel(84, 426), kWhite);
  EXPECT_EQ(surface_.Pixel(253, 357), kWhite);
}

// The x axis's "*10" ends before its exponent 20 pixels further right, and a
// two-character y label ends before the tick, 22 pixels right of the label.
TEST(Axes, ScaleLabelsAndTickLabelsLeaveRoomForEachOther) {
  EXPECT_LE(LabelTextWidth("*10"), 20);
  EXPECT_LE(LabelTextWidth("-2"), 22);
}

TEST_F(AxesTest, HorizontalLineLeavesOutTheEndPixel) {
  HorizontalLine(surface_, repaint_, map_, -3, 3, 0, kRed);
  testing::PixelSet row;
  for (std::int32_t c = 0; c <= 498; ++c) row.insert({c, 428});
  EXPECT_EQ(PixelsNotOf(surface_), row);
}

TEST_F(AxesTest, ReversedOrEqualRangeDrawsTheLineAndThenFaults) {
  EXPECT_THROW(DrawXAxis(surface_, repaint_, map_, 3, -3, 0, kRed), FloatDivideByZero);
  Surface line_only = FilledSurface(500, 500);
  // Drawn with the same reversed ends, since a line leaves out the pixel at its end: going left,
  // that is the leftmost one.
  HorizontalLine(line_only, repaint_, map_, 3, -3, 0, kRed);
  EXPECT_TRUE(SameBytes(surface_, line_only));
  EXPECT_FALSE(PixelsNotOf(line_only).empty());

  // Wipes the line left by the x axis, so that any pixel found below would come from DrawYAxis.
  surface_.FillImage(kWhite);
  EXPECT_THROW(DrawYAxis(surface_, repaint_, map_, 2, 2, 0, kRed), FloatInvalidOperation);
  EXPECT_TRUE(PixelsNotOf(surface_).empty());  // a line from a point to itself sets nothing
}

// The axis drawn tick by tick, stepping one unit at a time from zero.
void SteppedXAxis(Surface& surface, const Mapping& map, double a1, double a2, double c, Rgb color) {
  SurfaceRepaint repaint;
  HorizontalLine(surface, repaint, map, a1, a2, c, color);
  Canvas canvas(surface, repaint);
  canvas.SetFontColor(color);
  canvas.SetPenColor(color);
  // The indices come from SteppedTicks and not from ComputeAxisTicks, so an error in the tested
  // search can't hide by appearing in both pictures.
  const AxisTicks ticks = SteppedTicks(a1, a2);
  const std::int32_t yc = map.ScreenY(c);
  for (std::int64_t i = ticks.first; i <= ticks.last; ++i) {
    // The product is formed in extended precision and only then rounded to double; a product in
    // double could land a tick on the neighbouring column.
    const std::int32_t xi = map.ScreenX(static_cast<double>(i * static_cast<Ext>(ticks.unit)));
    canvas.MoveTo(xi, yc - 3);
    canvas.LineTo(xi, yc + 3);
    canvas.TextOut(xi + 3, yc + 5, std::to_string(i));
  }
  const std::int32_t x2 = map.ScreenX(a2);
  // The scale goes on after the ticks, so its white boxes cover any tick labels near the end of
  // the axis.
  canvas.TextOut(x2 - 40, yc + 5, "*10");
  canvas.TextOut(x2 - 20, yc + 1, std::to_string(ticks.exponent));
}

void SteppedYAxis(Surface& surface, const Mapping& map, double a1, double a2, double c, Rgb color) {
  SurfaceRepaint repaint;
  VerticalLine(surface, repaint, map, a1, a2, c, color);
  Canvas canvas(surface, repaint);
  canvas.SetFontColor(color);
  canvas.SetPenColor(color);
  const AxisTicks ticks = SteppedTicks(a1, a2);
  const std::int32_t xc = map.ScreenX(c);
  // Ticks go from the bottom up, each followed by its own label, so where labels overlap the one
  // with the higher index stays on top.
  for (std::int64_t i = ticks.first; i <= ticks.last; ++i) {
    const std::int32_t yi = map.ScreenY(static_cast<double>(i * static_cast<Ext>(ticks.unit)));
    canvas.MoveTo(xc - 3, yi);
    canvas.LineTo(xc + 3, yi);
    canvas.TextOut(xc - 25, yi - 15, std::to_string(i));
  }
  const std::int32_t y2 = map.ScreenY(a2);
  // Four spaces clear a white box first, one character wider than the text that follows at the
  // same place.
  canvas.TextOut(xc + 5, y2 + 10, "    ");
  canvas.TextOut(xc + 5, y2 + 10, "*10");
  canvas.TextOut(xc + 25, y2 + 3, std::to_string(ticks.exponent));
}

struct WindowCase {
  const char* name;
  std::int32_t size;
  double x1, x2, y1, y2;      // the mapping's window
  double ax1, ax2, ay1, ay2;  // the axes' ranges
};

// Windows with thousands of ticks, many sharing a pixel, labels of every
// length, axes reaching past the surface, and axes off it.
const WindowCase kWindows[] = {
    {"default", 500, -3, 3, -1, 6, -3, 3, -1, 6},
    {"dense, negative labels shrink", 500, -2e33, 1e33, -3e33, 2e32, -2e33, 1e33, -3e33, 2e32},
    {"dense, positive labels grow", 500, 9.5e33, 1.2e34, -1e33, 5e33, 9.5e33, 1.2e34, -1e33, 5e33},
    {"dense on a small surface", 60, -1.5e34, 2e33, -1e33, 1.1e34, -1.5e34, 2e33, -1e33, 1.1e34},
    {"axes beyond the window", 300, -5e32, 5e32, -5e32, 5e32, -3e33, 3e33, -3e33, 3e33},
    {"axes off the surface", 200, 5e30, 5e32, -7e32, -1e31, 5e30, 5e32, -7e32, -1e31},
    {"away from zero", 500, 1e6, 1e6 + 3, -1e9, 3e9, 1e6, 1e6 + 3, -1e9, 3e9},
};

// The unit never exceeds 1e30, so a range of 3e33 has about 3000 ticks, six to a column on 500
// pixels. A label covers earlier ones only as far as it reaches: after -1000, the shorter -999
// leaves the end of the old one visible. A drawing that left out a tick still partly in sight
// would differ here.
TEST(Axes, DrawTheSamePictureAsSteppingEveryTick) {
  SurfaceRepaint repaint;
  for (const WindowCase& c : kWindows) {
    Mapping map;
    map.SetWindow(c.size, c.size, c.x1, c.x2, c.y1, c.y2);
    Surface drawn = FilledSurface(c.size, c.size);
    DrawXAxis(drawn, repaint, map, c.ax1, c.ax2, 0, kRed);
    DrawYAxis(drawn, repaint, map, c.ay1, c.ay2, 0, kRed);
    Surface stepped = FilledSurface(c.size, c.size);
    SteppedXAxis(stepped, map, c.ax1, c.ax2, 0, kRed);
    SteppedYAxis(stepped, map, c.ay1, c.ay2, 0, kRed);
    EXPECT_TRUE(SameBytes(drawn, stepped)) << c.name;
    // Guards against two pictures that agree only because both are blank.
    EXPECT_FALSE(PixelsNotOf(drawn).empty()) << c.name;
  }
}

// Ticks a few pixels off the surface whose labels still reach onto it: left
// of the x axis's start (labels of seven characters, 40 pixels apart) and
// below the y axis's bottom (labels stand 15 pixels above their ticks, 10
// pixels apart). The window moves a pixel at a time so that some tick lands
// at each offset.
TEST(Axes, TicksJustOffTheSurfaceStillShowTheirLabels) {
  SurfaceRepaint repaint;
  for (int shift = 0; shift < 40; ++shift) {
    // 300 pixels show 0.75 units, about 400 pixels to the unit, so 0.0025 moves the window by one
    // pixel and 40 shifts cover the whole distance between two ticks.
    const double s = 0.0025 * shift;
    Mapping map;
    map.SetWindow(300, 300, 1e5 - s, 1e5 + 0.75 - s, -1, 2);
    Surface drawn = FilledSurface(300, 300);
    // The range of 2.9 is just too short for three whole units, which makes the ticks a tenth
    // apart and their indices run around 1,000,000.
    DrawXAxis(drawn, repaint, map, 1e5 - 1, 1e5 + 1.9, 0, kRed);
    Surface stepped = FilledSurface(300, 300);
    SteppedXAxis(stepped, map, 1e5 - 1, 1e5 + 1.9, 0, kRed);
    EXPECT_TRUE(SameBytes(drawn, stepped)) << "x axis, shift " << shift;
  }
  for (int shift = 0; shift < 12; ++shift) {
    // Here a unit takes about 100 pixels, so 0.01 is one pixel and 12 shifts cover more than the
    // 10 pixels between ticks.
    const double s = 0.01 * shift;
    Mapping map;
    map.SetWindow(300, 300, -1, 2, -s, 3 - s);
    Surface drawn = FilledSurface(300, 300);
    DrawYAxis(drawn, repaint, map, -0.5, 2.4, 0, kRed);
    Surface stepped = FilledSurface(300, 300);
    SteppedYAxis(stepped, map, -0.5, 2.4, 0, kRed);
    EXPECT_TRUE(SameBytes(drawn, stepped)) << "y axis, shift " << shift;
  }
}

TEST(Axes, VeryWideAndFarWindowsFinish) {
  SurfaceRepaint repaint;
  struct Window {
    double x1, x2, y1, y2;
  };
  // The first window holds 2e8 ticks, the second has indices beyond the label range, and the third
  // starts about 1e13 ticks from zero. Stepping through them as the references do would take far
  // too long, so here it is enough that drawing returns.
  const Window windows[] = {{-1e38, 1e38, -1e38, 1e38}, {-1e300, 1e300, 1e300, 1.5e300}, {1e12, 1e12 + 3, -1, 6}};
  for (const Window& w : windows) {
    Mapping map;
    map.SetWindow(500, 500, w.x1, w.x2, w.y1, w.y2);
    Surface surface = FilledSurface(500, 500);
    DrawXAxis(surface, repaint, map, w.x1, w.x2, 0, kRed);
    DrawYAxis(surface, repaint, map, w.y1, w.y2, 0, kRed);
  }
  // With ticks 1e30 apart over 2e38 every column holds ticks.
  Mapping map;
  map.SetWindow(500, 500, -1e38, 1e38, -1e38, 1e38);
  Surface surface = FilledSurface(500, 500);
  DrawXAxis(surface, repaint, map, -1e38, 1e38, 0, kRed);
  // This row is above the axis line and above the labels, which start five rows below the line, so
  // red here can only come from ticks.
  const std::int32_t tick_top = map.ScreenY(0) - 3;
  for (std::int32_t c = 0; c < 500; ++c) ASSERT_EQ(surface.Pixel(c, tick_top), kRed) << c;
}

}  // namespace
}  // namespace aprox
