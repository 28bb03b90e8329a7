// The windows on the desktop: their places on a screen smaller than the
// layout, by their frames, and the key that brings a closed control panel
// back.
#pragma once

class QWidget;

namespace aprox {

// Moves the control panel and the plot window, laid out at their places,
// onto the available area of the plot window's screen where their frames do
// not fit there (PlaceWindows); windows that fit are not touched. The
// frames are guessed (GuessFrame) until the desktop has framed the windows,
// and the windows are placed again as each is framed.
void PlaceWindowsOnScreen(QWidget& panel, QWidget& plot);

// Moves window, not yet shown, beside anchor (PlaceBeside), and makes it
// shorter where its frame would reach below the screen.
void PlaceBeside(QWidget& window, const QWidget& anchor);

// F12 in the plot window shows the control panel again, raised and active:
// closing the panel by its frame only hides it.
void BindPanelKey(QWidget& plot, QWidget& panel);

}  // namespace aprox
