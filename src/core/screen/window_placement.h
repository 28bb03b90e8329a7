// Where the windows go on a screen: the two at their laid-out places where
// those lie wholly on the screen's available area, and moved as little as
// needed where not; the others beside the plot window. Every place and size
// is that of a window's frame, title bar and borders included.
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

// How far a window's frame reaches beyond its client area on each side.
struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Any() const { return left != 0 || top != 0 || right != 0 || bottom != 0; }
  bool operator==(const FrameMargins&) const = default;
};

// A window's frame for placing it, from its frame's top left corner and its
// client size: framed by its own margins once the desktop has framed it;
// before that by those of a window the desktop has framed (it frames its
// windows alike); with none framed yet (or no frames at all), at least the
// laid-out outer size.
struct FrameGuess {
  int left = 0;
  int top = 0;
  int clientWidth = 0;
  int clientHeight = 0;
  FrameMargins own;    // none until framed
  FrameMargins other;  // of another window of the program; none when unknown
  int outerWidth = 0;  // the layout's, when it has one
  int outerHeight = 0;
};
ScreenRect GuessFrame(const FrameGuess& guess);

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

// A window opened beside the plot window (the anchor): right of the
// anchor's frame with a gap, else left of it, else as far right as the area
// allows; level with the anchor's top, and where it would reach below the
// area made shorter, down to kLowestBesideHeight, rather than moved up over
// what stands above the anchor (the control panel). Frames in, frame out.
inline constexpr int kBesideGap = 8;
inline constexpr int kLowestBesideHeight = 300;
ScreenRect PlaceBeside(const ScreenRect& window, const ScreenRect& anchor, const ScreenRect& available);

}  // namespace aprox
