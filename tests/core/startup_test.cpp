/*
 * Checks the state the fixture hands to each test: a 500 by 500 image, the mapping from graph
 * units to pixels, no points, and a surface with nothing but the axes on it and a repaint due.
 */
#include <gtest/gtest.h>

#include "command_fixture.h"

namespace aprox {
namespace {

using testing_support::CountColorInRow;
using testing_support::OnlyAxesOnWhite;
using testing_support::StartedProgram;

using Startup = StartedProgram;

TEST_F(Startup, DefaultGraphWindowWithItsMapping) {
  EXPECT_EQ(state.Image.Width(), 500);
  EXPECT_EQ(state.Image.Height(), 500);
  EXPECT_EQ(state.GraphX1, -3);
  EXPECT_EQ(state.GraphX2, 3);
  EXPECT_EQ(state.GraphY1, -1);
  EXPECT_EQ(state.GraphY2, 6);
  EXPECT_DOUBLE_EQ(state.Map.ScaleX, 500.0 / 6);
  EXPECT_DOUBLE_EQ(state.Map.ScaleY, 500.0 / 7);
  EXPECT_DOUBLE_EQ(state.Map.OffsetX, 250);
  // Rows count downwards from y = 6, so y = 0 lies 6 * 500 / 7 = 428.57 pixels down, which is row
  // 428 in the axes test. Likewise x = 0 lies 3 * 500 / 6 = 250 columns in.
  EXPECT_DOUBLE_EQ(state.Map.OffsetY, 3000.0 / 7);
}

TEST_F(Startup, NoPointsAndABlueFitColour) {
  EXPECT_EQ(state.PointCount, 0);
  EXPECT_EQ(state.FitColor, (Rgb{0, 0, 200}));
}

TEST_F(Startup, WhiteSurfaceWithTheRedAxes) {
  EXPECT_TRUE(OnlyAxesOnWhite(state.Image));
  // The x axis lies on row 428 (y = 0), the y axis on column 250 (x = 0).
  EXPECT_GT(CountColorInRow(state.Image, 428, kAxisColor), 400);
  int column_250 = 0;
  for (std::int32_t r = 0; r < 500; ++r) column_250 += state.Image.Pixel(250, r) == kAxisColor ? 1 : 0;
  EXPECT_GT(column_250, 400);
  EXPECT_EQ(state.Image.Pixel(100, 100), kWhite);
  EXPECT_TRUE(repaint.RepaintDue());
}

}  // namespace
}  // namespace aprox
