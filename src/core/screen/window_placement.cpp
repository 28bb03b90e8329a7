#include "screen/window_placement.h"

#include <algorithm>

namespace aprox {
namespace {

// start moved by as little as needed for length to lie within
// [low, low + room); a length beyond room starts at low.
int Shifted(int start, int length, int low, int room) {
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
    placed.panel.top = std::max(available.top, placed.plot.top - placed.panel.height);
  }
  return placed;
}

ScreenRect GuessFrame(const FrameGuess& guess) {
  const FrameMargins& margins = guess.own.Any() ? guess.own : guess.other;
  ScreenRect frame{guess.left, guess.top, guess.clientWidth + margins.left + margins.right,
                   guess.clientHeight + margins.top + margins.bottom};
  if (!margins.Any()) {
    frame.width = std::max(frame.width, guess.outerWidth);
    frame.height = std::max(frame.height, guess.outerHeight);
  }
  return frame;
}

ScreenRect PlaceBeside(const ScreenRect& window, const ScreenRect& anchor, const ScreenRect& available) {
  ScreenRect placed = window;
  placed.left = anchor.Right() + kBesideGap;
  if (placed.Right() > available.Right()) {
    const int onLeft = anchor.left - kBesideGap - window.width;
    placed.left = onLeft >= available.left ? onLeft : std::max(available.left, available.Right() - window.width);
  }
  const int below = available.Bottom() - anchor.top;
  if (placed.height > below) placed.height = std::max(below, std::min(placed.height, kLowestBesideHeight));
  placed.top = std::max(available.top, std::min(anchor.top, available.Bottom() - placed.height));
  return placed;
}

}  // namespace aprox
