#include "screen/window_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace aprox {

std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
  return out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

namespace {

// The frames at their laid-out places: panel 723 x 217 at (54, 73), plot
// 509 x 527 at (57, 293).
constexpr WindowPlaces kLaidOut{{54, 73, 723, 217}, {57, 293, 509, 527}};

struct PlacementCase {
  const char* screen;
  ScreenRect available;
  ScreenRect panel;
  ScreenRect plot;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.screen; }

class PlaceWindowsTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceWindowsTest, MovesFramesOntoTheScreen) {
  const PlacementCase& c = GetParam();
  const WindowPlaces placed = PlaceWindows(kLaidOut, c.available);
  EXPECT_EQ(placed.plot, c.plot);
  EXPECT_EQ(placed.panel, c.panel);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceWindowsTest,
    testing::Values(
        // Room for both: the laid-out places, to the pixel.
        PlacementCase{"1280x1024", {0, 0, 1280, 1024}, {54, 73, 723, 217}, {57, 293, 509, 527}},
        PlacementCase{"exactly to the plot's lower edge", {0, 0, 777, 820}, {54, 73, 723, 217}, {57, 293, 509, 527}},
        // The plot goes up to the lower edge, the panel up to the plot.
        PlacementCase{"1366x768", {0, 0, 1366, 768}, {54, 24, 723, 217}, {57, 241, 509, 527}},
        // The three rows between the windows take up a small move first.
        PlacementCase{"one row short", {0, 0, 1366, 819}, {54, 73, 723, 217}, {57, 292, 509, 527}},
        PlacementCase{"four rows short", {0, 0, 1366, 816}, {54, 72, 723, 217}, {57, 289, 509, 527}},
        // A task bar on top: the panel stops at it and covers the plot's top.
        PlacementCase{"1366x768, 32-row bar on top", {0, 32, 1366, 736}, {54, 32, 723, 217}, {57, 241, 509, 527}},
        PlacementCase{"1024x600", {0, 0, 1024, 600}, {54, 0, 723, 217}, {57, 73, 509, 527}},
        // Too narrow for the panel: it moves left as far as needed, then to the edge.
        PlacementCase{"760 wide", {0, 0, 760, 1024}, {37, 73, 723, 217}, {57, 293, 509, 527}},
        PlacementCase{"640x480", {0, 0, 640, 480}, {0, 0, 723, 217}, {57, 0, 509, 527}},
        // A screen right of another: both move onto it.
        PlacementCase{"second screen", {1920, 0, 1920, 1080}, {1920, 73, 723, 217}, {1920, 293, 509, 527}}));

// Frames as a window manager draws them: a title bar of 23 rows, borders of
// 1 and a handle of 6 below; the two windows framed alike.
constexpr FrameMargins kDecorated{1, 23, 1, 7};

TEST(GuessFrame, OwnFrameElseAnotherWindowsElseTheLayoutsOuterSize) {
  FrameGuess panel{54, 24, 715, 186, {}, {}, 723, 217};
  // Nothing framed yet (or no window manager): the layout's outer size.
  EXPECT_EQ(GuessFrame(panel), (ScreenRect{54, 24, 723, 217}));
  // The plot framed first: the panel is framed alike.
  panel.other = kDecorated;
  EXPECT_EQ(GuessFrame(panel), (ScreenRect{54, 24, 717, 216}));
  // Its own frame, once it has one, whatever the other's.
  panel.own = {4, 30, 4, 4};
  EXPECT_EQ(GuessFrame(panel), (ScreenRect{54, 24, 723, 220}));
  // A window without a laid-out size, framed like the plot.
  EXPECT_EQ(GuessFrame({100, 50, 720, 560, {}, kDecorated, 0, 0}), (ScreenRect{100, 50, 722, 590}));
}

// Under a window manager on 1366 x 768 the frames are taller than the
// layout's: the plot still reaches down to the lower edge, wholly on the
// screen, and the panel stays clear of its title bar.
TEST(PlaceWindows, FramesTallerThanTheLayoutStayOnTheScreen) {
  const ScreenRect screen{0, 0, 1366, 768};
  const WindowPlaces laidOut{GuessFrame({54, 73, 715, 186, kDecorated, {}, 723, 217}),
                             GuessFrame({57, 293, 500, 500, kDecorated, {}, 509, 527})};
  const WindowPlaces placed = PlaceWindows(laidOut, screen);
  EXPECT_EQ(placed.plot, (ScreenRect{57, 238, 502, 530}));
  EXPECT_EQ(placed.panel, (ScreenRect{54, 22, 717, 216}));
}

struct BesideCase {
  const char* name;
  ScreenRect window;
  ScreenRect anchor;
  ScreenRect available;
  ScreenRect placed;
};

void PrintTo(const BesideCase& c, std::ostream* out) { *out << c.name; }

class PlaceBesideTest : public testing::TestWithParam<BesideCase> {};

TEST_P(PlaceBesideTest, KeepsTheFrameOnTheArea) {
  const BesideCase& c = GetParam();
  const ScreenRect placed = PlaceBeside(c.window, c.anchor, c.available);
  EXPECT_EQ(placed, c.placed);
  EXPECT_LE(placed.Bottom(), c.available.Bottom());
  EXPECT_GE(placed.top, c.available.top);
}

// The plot's frame on 1366 x 768 under a window manager: (57, 238) 502 x 530.
constexpr ScreenRect kPlot768{57, 238, 502, 530};

INSTANTIATE_TEST_SUITE_P(
    Windows, PlaceBesideTest,
    testing::Values(
        // The result window's frame, 722 x 590: right of the plot, shortened
        // to end at the lower edge.
        BesideCase{"result on 1366x768", {0, 0, 722, 590}, kPlot768, {0, 0, 1366, 768}, {567, 238, 722, 530}},
        BesideCase{"room below", {0, 0, 722, 590}, {57, 293, 509, 527}, {0, 0, 1920, 1080}, {574, 293, 722, 590}},
        // No room on the right: left of the plot, else at the right edge.
        BesideCase{
            "left of the plot", {0, 0, 400, 300}, {700, 100, 509, 527}, {0, 0, 1280, 1024}, {292, 100, 400, 300}},
        BesideCase{"right edge", {0, 0, 722, 300}, {300, 100, 509, 527}, {0, 0, 1280, 1024}, {558, 100, 722, 300}},
        // Too little room below the plot's top: the lowest useful height,
        // lifted to end at the lower edge.
        BesideCase{"low screen", {0, 0, 722, 590}, {57, 400, 502, 200}, {0, 0, 1366, 600}, {567, 300, 722, 300}},
        BesideCase{"bar on top", {0, 0, 722, 590}, {57, 40, 502, 530}, {0, 32, 1366, 568}, {567, 40, 722, 560}}),
    [](const testing::TestParamInfo<BesideCase>& param_info) {
      std::string name = param_info.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace aprox
