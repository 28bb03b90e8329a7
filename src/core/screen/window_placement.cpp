/*
 * Computes window frames by plain arithmetic on rectangles. PlaceWindows settles the plot first,
 * because the panel's final top depends on it; PlaceBeside picks a side, then the height, then a
 * top that fits that height.
 */
#include "screen/window_placement.h"

#include <algorithm>

namespace aprox {
namespace {

// start moved by as little as needed for length to lie within
// [low, low + room); a length beyond room starts at low.
int Shifted(int start, int length, int low, int room) {
  // Also keeps the upper bound below from falling under low, which std::clamp does not allow. With
  // low 0 and room 1000, a length of 300 starting at 900 moves to 700.
  if (length >= room) return low;
  return std::clamp(start, low, low + room - length);
}

ScreenRect MovedOnto(ScreenRect frame, const ScreenRect& area) {
  frame.left = Shifted(frame.left, frame.width, area.left, area.width);
  frame.top = Shifted(frame.top, frame.height, area.top, area.height);
  return frame;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

}  // namespace

WindowPlaces PlaceWindows(const WindowPlaces& laidOut, const ScreenRect& available) {
  WindowPlaces placed;
  placed.plot = MovedOnto(laidOut.plot, available);
  placed.panel = MovedOnto(laidOut.panel, available);
  if (Overlap(placed.panel, placed.plot)) {
    // Moves only upward and stops at the area's top, so the two frames may still overlap when the
    // plot stands too high.
    placed.panel.top = std::max(available.top, placed.plot.top - placed.panel.height);
  }
  return placed;
}

ScreenRect PlaceBeside(const ScreenRect& window, const ScreenRect& anchor, const ScreenRect& available) {
  constexpr int kGap = 8;
  constexpr int kLowestHeight = 300;
  int left = anchor.Right() + kGap;
  if (left + window.width > available.Right()) {
    const int onLeft = anchor.left - kGap - window.width;
    left = onLeft >= available.left ? onLeft : std::max(available.left, available.Right() - window.width);
  }
  int height = window.height;
  const int below = available.Bottom() - anchor.top;
  // With the anchor's top at 600 and a height of 500, an area ending at 1000 gives 400. One ending
  // at 800 leaves 200, so the height becomes 300 and the top below rises to 500.
  if (height > below) height = std::max(below, std::min(height, kLowestHeight));
  const int top = std::max(available.top, std::min(anchor.top, available.Bottom() - height));
  return {left, top, window.width, height};
}

}  // namespace aprox
