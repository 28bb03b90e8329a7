// The residuals drawn on request: one orange segment per point, from the
// point to the polynomial, after the fit and before the function.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "command_fixture.h"
#include "commands/layers.h"
#include "fit/fit_value.h"

namespace aprox {
namespace {

using testing_support::CountColor;
using testing_support::SameBytes;
using testing_support::StartedProgram;

class Residuals : public StartedProgram {
 protected:
  Residuals() {
    inputs.drawFit = true;
    inputs.drawFunction = false;
  }

  // The picture of a press in a program of its own, from the same inputs.
  static std::unique_ptr<ProgramState> PictureOf(const PanelInputs& in) {
    auto other = std::make_unique<ProgramState>();
    SurfaceRepaint otherRepaint;
    SetDraw2D(*other, otherRepaint);
    EXPECT_EQ(Interpolation(*other, otherRepaint, in), "");
    return other;
  }

  // The rows a point's segment covers on the surface, or none.
  struct Span {
    std::int32_t column, top, bottom;
  };
  Span SegmentOf(const TPoint3& point) const {
    const double value = FitValue(state.LastFit->solved, point.x);
    const std::int32_t a = state.Map.ScreenY(point.y), b = state.Map.ScreenY(value);
    return {state.Map.ScreenX(point.x), std::max(std::min(a, b), 0), std::min(std::max(a, b), kImageSize - 1)};
  }

  // Every pixel of each segment is orange, and no other pixel is.
  void ExpectSegments(int expectedSegments) {
    int pixels = 0, segments = 0;
    for (std::int32_t k = 0; k < state.LastFit->pointCount; ++k) {
      const Span s = SegmentOf(state.LastFit->points[static_cast<std::size_t>(k)]);
      if (s.column < 0 || s.column >= kImageSize || s.top > s.bottom) continue;
      ++segments;
      for (std::int32_t row = s.top; row <= s.bottom; ++row) {
        EXPECT_EQ(state.Image.Pixel(s.column, row), kResidualColor) << "point " << k << ", row " << row;
      }
      pixels += s.bottom - s.top + 1;
    }
    EXPECT_EQ(segments, expectedSegments);
    EXPECT_EQ(CountColor(state.Image, kResidualColor), pixels);
  }
};

TEST_F(Residuals, OffLeavesThePictureAsItWas) {
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(CountColor(state.Image, kResidualColor), 0);
  // Asked for, but without the least-squares layer there is nothing to draw.
  PanelInputs noFit = inputs;
  noFit.drawFit = false;
  noFit.drawFunction = true;
  noFit.drawResiduals = true;
  PanelInputs noFitOff = noFit;
  noFitOff.drawResiduals = false;
  EXPECT_TRUE(SameBytes(PictureOf(noFit)->Image, PictureOf(noFitOff)->Image));
}

// On, the picture differs from the one without only in the segments, drawn
// over the markers and the blue curve.
TEST_F(Residuals, OnAddsOneSegmentPerPointAndNothingElse) {
  const std::unique_ptr<ProgramState> off = PictureOf(inputs);
  inputs.drawResiduals = true;
  EXPECT_EQ(Press(), "");
  ExpectSegments(5);
  for (std::int32_t row = 0; row < kImageSize; ++row) {
    for (std::int32_t column = 0; column < kImageSize; ++column) {
      const Rgb pixel = state.Image.Pixel(column, row);
      if (!(pixel == off->Image.Pixel(column, row))) {
        ASSERT_EQ(pixel, kResidualColor) << column << ", " << row;
      }
    }
  }
  EXPECT_TRUE(repaint.RepaintDue());
}

// The function is drawn after the segments, over them.
TEST_F(Residuals, TheFunctionIsDrawnOverThem) {
  inputs.drawResiduals = true;
  inputs.drawFunction = true;
  inputs.formula = "2.05";  // crosses the segment at x = 1, from y = 2.1 down to P(1) = 2.014
  EXPECT_EQ(Press(), "");
  const std::int32_t column = state.Map.ScreenX(1), row = state.Map.ScreenY(2.05);
  EXPECT_EQ(state.Image.Pixel(column, row), kFunctionColor);
  EXPECT_EQ(state.Image.Pixel(column, state.Map.ScreenY(2.09)), kResidualColor);
}

// Cut to the surface: the point (-2, 5.1) lies above the top edge of the
// window <-1;5.05> while P(-2) = 5.03 lies inside, so its segment runs from
// row 0; with the top edge at 5 both ends lie above and it is left out. A
// point whose column is off the surface has no segment either.
TEST_F(Residuals, SegmentsAreCutAtTheTopAndBottomEdges) {
  inputs.drawResiduals = true;
  inputs.windowY2 = "5.05";
  EXPECT_EQ(Press(), "");
  const Span cut = SegmentOf({-2, 5.1});
  EXPECT_LT(state.Map.ScreenY(5.1), 0);
  EXPECT_EQ(cut.top, 0);
  EXPECT_GT(cut.bottom, 0);
  ExpectSegments(5);

  inputs.windowY2 = "5";
  EXPECT_EQ(Press(), "");
  ExpectSegments(4);

  inputs.windowY2 = "6";
  inputs.windowX1 = "-1.5";
  EXPECT_EQ(Press(), "");
  EXPECT_LT(state.Map.ScreenX(-2), 0);
  ExpectSegments(4);
}

// A point where the polynomial's value is beyond the range of a 64-bit real
// gets no segment, and the layer goes on without a fault; a value far off
// the surface still gives the part of the segment that lies on it.
TEST_F(Residuals, ValueBeyondTheRangeIsLeftOut) {
  FitRecord record;
  record.pointCount = 2;
  record.points[0] = {2, 1};    // 1e308 * 4 is beyond
  record.points[1] = {0.5, 1};  // 2.5e307, far above the window
  record.solved.FitDegree = 2;
  record.solved.FitCoeffs[0] = 1e308L;
  state.LastFit = record;
  EXPECT_NO_THROW(DrawResidualLayer(state, repaint));
  const std::int32_t column = state.Map.ScreenX(0.5);
  for (std::int32_t row = 0; row <= state.Map.ScreenY(1); ++row)
    EXPECT_EQ(state.Image.Pixel(column, row), kResidualColor);
  EXPECT_EQ(CountColor(state.Image, kResidualColor), state.Map.ScreenY(1) + 1);
}

// In mouse mode the layer draws the segments of the clicked points, which
// the fit has just used; PointCount is 0 by then.
TEST_F(Residuals, MouseModeUsesThePointsOfTheFit) {
  inputs.mouseMode = true;
  inputs.drawResiduals = true;
  for (const TPoint3& p : {TPoint3{-2, 3}, TPoint3{-1, 0}, TPoint3{0, 2}, TPoint3{1, 1}}) {
    ASSERT_TRUE(SetPoint(state, repaint, state.Map.ScreenX(p.x), state.Map.ScreenY(p.y)));
  }
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(state.PointCount, 0);
  ExpectSegments(4);
}

}  // namespace
}  // namespace aprox
