#include "screen/window_placement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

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

namespace aprox {
namespace {

struct BesideCase {
  const char* name;
  ScreenRect available;
  ScreenRect placed;  // of a 728 x 588 window beside the plot at its laid-out place
};

class PlaceBesideTest : public testing::TestWithParam<BesideCase> {};

TEST_P(PlaceBesideTest, PlacesTheWindowBesideThePlot) {
  const ScreenRect plot{57, 293, 509, 527};
  EXPECT_EQ(PlaceBeside({0, 0, 728, 588}, plot, GetParam().available), GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceBesideTest,
    testing::Values(
        // To the right, 8 pixels clear of the plot, level with its top.
        BesideCase{"1920x1080", {0, 0, 1920, 1080}, {574, 293, 728, 588}},
        // No room on either side: as far right as the area allows, made
        // shorter down to the area's lower edge.
        BesideCase{"1280x1024", {0, 0, 1280, 1024}, {552, 293, 728, 588}},
        BesideCase{"1280x800", {0, 0, 1280, 800}, {552, 293, 728, 507}},
        // Too low for a useful height: 300 rows, moved up as far as they need.
        BesideCase{"1366x500", {0, 0, 1366, 500}, {574, 200, 728, 300}},
        BesideCase{"1024x768", {0, 0, 1024, 768}, {296, 293, 728, 475}},
        // Room on the left, on a screen left of the plot's.
        BesideCase{"screen on the left", {-1920, 0, 1920 + 1280, 1024}, {-679, 293, 728, 588}}),
    [](const auto& param) {
      std::string name = param.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(PlaceBeside, LeftOfAnAnchorAtTheRightEdge) {
  EXPECT_EQ(PlaceBeside({0, 0, 300, 200}, {900, 100, 100, 100}, {0, 0, 1000, 800}), (ScreenRect{592, 100, 300, 200}));
}

}  // namespace
}  // namespace aprox
