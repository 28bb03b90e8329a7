// Where the two windows go on a screen: at their laid-out places where
// those lie wholly on the screen's available area, and moved as little as
// needed where not.
#pragma once

namespace aprox {

// A window's frame, or a screen's available area, in screen pixels.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }   // first column past it
  int Bottom() const { return top + height; }  // first row past it
  bool operator==(const ScreenRect&) const = default;
};

struct WindowPlaces {
  ScreenRect panel;
  ScreenRect plot;
  bool operator==(const WindowPlaces&) const = default;
};

// The frames of the control panel and the plot window, given at their
// laid-out places, moved onto the available area: the plot window first,
// wholly visible (its top left corner kept on the area when it is larger);
// then the control panel, which is also kept above the plot window, clear
// of it, as far as the area leaves room for that. Frames that fit and do not
// overlap keep their places.
WindowPlaces PlaceWindows(const WindowPlaces& laidOut, const ScreenRect& available);

// The frame of a window opened beside another (the result or the help
// beside the plot): to the anchor's right, a small gap between, where the
// area has room; else to its left; else as far right as the area allows.
// The tops level; where the window would reach below the area it is made
// shorter rather than moved up over what stands above the anchor, down to a
// useful height.
ScreenRect PlaceBeside(const ScreenRect& window, const ScreenRect& anchor, const ScreenRect& available);

}  // namespace aprox
