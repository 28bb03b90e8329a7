/*
 * Clicks on the started program's surface through SetPoint and checks both effects: a world
 * position appended to the points, and a cross drawn around it where the whole cross fits. The
 * marker's place follows from the stored position mapped back to the screen, so it can lie a pixel
 * before the clicked one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "command_fixture.h"

namespace aprox {
namespace {

using testing_support::CountColor;
using testing_support::SameBytes;
using testing_support::StartedProgram;

using MouseEntry = StartedProgram;

TEST_F(MouseEntry, ClickStoresTheWorldPositionAndMarksItsTruncatedPixel) {
  // A value other than zero shows whether the click writes z.
  state.Points[0].z = 7;
  EXPECT_TRUE(SetPoint(state, repaint, 250, 428));
  EXPECT_EQ(state.PointCount, 1);
  EXPECT_EQ(state.Points[0].x, 0);
  // An exact comparison: row 428 gives 0.008 but for the rounding of the real arithmetic, and that
  // rounding is part of what is kept.
  EXPECT_EQ(state.Points[0].y, 0.007999999999999773);
  EXPECT_EQ(state.Points[0].z, 7);  // not touched
  // Centred on row 427: the bars run over columns 240..260 and rows 417..437.
  EXPECT_EQ(CountColor(state.Image, kMouseMarkerColor), 41);
  // Two bars of 21 pixels sharing their centre make 41, so the count above leaves no room for a
  // marker pixel elsewhere.
  for (int k = -10; k <= 10; ++k) {
    EXPECT_EQ(state.Image.Pixel(250 + k, 427), kMouseMarkerColor) << k;
    EXPECT_EQ(state.Image.Pixel(250, 427 + k), kMouseMarkerColor) << k;
  }
  EXPECT_TRUE(repaint.RepaintDue());
}

TEST_F(MouseEntry, ClickNearTheEdgeIsStoredWithoutAMarker) {
  // Column 10 as a centre would still fit, so the missing marker shows that the click maps back to
  // a column before it, as 11 does to 10 below.
  EXPECT_TRUE(SetPoint(state, repaint, 10, 200));
  EXPECT_EQ(state.PointCount, 1);
  EXPECT_EQ(CountColor(state.Image, kMouseMarkerColor), 0);

  EXPECT_TRUE(SetPoint(state, repaint, 11, 200));
  EXPECT_EQ(state.PointCount, 2);
  EXPECT_EQ(CountColor(state.Image, kMouseMarkerColor), 41);
  const std::int32_t row = state.Map.ScreenY(state.Points[1].y);
  EXPECT_EQ(state.Image.Pixel(0, row), kMouseMarkerColor);  // centred on column 10
  EXPECT_EQ(state.Image.Pixel(20, row), kMouseMarkerColor);
  EXPECT_NE(state.Image.Pixel(21, row), kMouseMarkerColor);
}

TEST_F(MouseEntry, PointsAreStoredInClickOrder) {
  const std::int32_t clicks[3][2] = {{300, 100}, {50, 450}, {480, 20}};
  for (const auto& c : clicks) EXPECT_TRUE(SetPoint(state, repaint, c[0], c[1]));
  ASSERT_EQ(state.PointCount, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(state.Points[static_cast<std::size_t>(i)].x, state.Map.WorldX(clicks[i][0])) << i;
    EXPECT_EQ(state.Points[static_cast<std::size_t>(i)].y, state.Map.WorldY(clicks[i][1])) << i;
  }
  // The second click is left of the first, and the third is higher up, where world y is larger.
  EXPECT_LT(state.Points[1].x, state.Points[0].x);
  EXPECT_GT(state.Points[2].y, state.Points[0].y);
}

TEST_F(MouseEntry, ClickIntoAFullBufferChangesNothing) {
  for (int i = 0; i < kBufferSize; ++i) ASSERT_TRUE(SetPoint(state, repaint, 20 + i % 460, 20 + i / 2));
  ASSERT_EQ(state.PointCount, kBufferSize);
  // The copy must be taken after the filling and before the refused click, as it is what "nothing"
  // is measured against.
  const auto before = std::make_unique<ProgramState>(state);
  repaint.RepaintDone();

  EXPECT_FALSE(SetPoint(state, repaint, 100, 100));
  EXPECT_EQ(state.PointCount, kBufferSize);
  EXPECT_TRUE(SameBytes(state.Image, before->Image));
  EXPECT_FALSE(repaint.RepaintDue());
  for (int i = 0; i < kBufferSize; ++i) {
    EXPECT_EQ(state.Points[static_cast<std::size_t>(i)].x, before->Points[static_cast<std::size_t>(i)].x);
    EXPECT_EQ(state.Points[static_cast<std::size_t>(i)].y, before->Points[static_cast<std::size_t>(i)].y);
  }
}

}  // namespace
}  // namespace aprox
