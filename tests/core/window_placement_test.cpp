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

}  // namespace
}  // namespace aprox
