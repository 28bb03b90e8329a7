#include <gtest/gtest.h>

#include <memory>

#include "command_fixture.h"

namespace aprox {
namespace {

using testing_support::CountColor;
using testing_support::OnlyAxesOnWhite;
using testing_support::SameBytes;
using testing_support::StartedProgram;

class Clear : public StartedProgram {
 protected:
  // The picture of a fresh program after a press with nothing ticked on the
  // given graph window: white with that window's axes.
  static std::unique_ptr<ProgramState> AxesOf(const char* x1, const char* x2, const char* y1, const char* y2) {
    auto other = std::make_unique<ProgramState>();
    SurfaceRepaint otherRepaint;
    SetDraw2D(*other, otherRepaint);
    PanelInputs in = StartUpInputs();
    in.windowX1 = x1, in.windowX2 = x2, in.windowY1 = y1, in.windowY2 = y2;
    in.drawPoints = in.drawFunction = in.drawFit = false;
    Interpolation(*other, otherRepaint, in);
    return other;
  }
};

TEST_F(Clear, WipesThePictureAndForgetsTheClickedPoints) {
  Press();
  SetPoint(state, repaint, 120, 120);
  SetPoint(state, repaint, 300, 150);
  const TPoint3 first = state.Points[0];
  ClearImage(state, repaint);
  EXPECT_TRUE(OnlyAxesOnWhite(state.Image));
  EXPECT_EQ(state.PointCount, 0);
  EXPECT_EQ(state.Points[0].x, first.x);  // kept, no longer counted
  // The next click is stored as the first point again.
  SetPoint(state, repaint, 200, 300);
  EXPECT_EQ(state.PointCount, 1);
  EXPECT_EQ(state.Points[0].x, state.Map.WorldX(200));
}

TEST_F(Clear, DrawsTheStoredWindowNotTheEditedOne) {
  const auto fresh = AxesOf("-3", "3", "-1", "6");
  Press();
  inputs.windowX1 = "-10";  // edited, "Konstrukce" not pressed
  inputs.windowY2 = "2";
  const Mapping before = state.Map;
  ClearImage(state, repaint);
  EXPECT_TRUE(SameBytes(state.Image, fresh->Image));
  EXPECT_EQ(state.Map.ScaleX, before.ScaleX);
  EXPECT_EQ(state.Map.OffsetY, before.OffsetY);
}

TEST_F(Clear, AfterAPressDrawsThatPressesWindow) {
  const auto expected = AxesOf("-10", "10", "-2", "2");
  inputs.windowX1 = "-10", inputs.windowX2 = "10", inputs.windowY1 = "-2", inputs.windowY2 = "2";
  Press();
  ASSERT_GT(CountColor(state.Image, kFunctionColor), 0);
  ClearImage(state, repaint);
  EXPECT_TRUE(SameBytes(state.Image, expected->Image));
}

}  // namespace
}  // namespace aprox
