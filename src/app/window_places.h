// The windows on the desktop: the two main ones' places on a screen smaller
// than the layout, a window opened beside another, and the key that brings
// a closed control panel back.
#pragma once

class QWidget;

namespace aprox {

// Moves the control panel and the plot window, laid out at their places,
// onto the available area of the plot window's screen where they do not fit
// there (PlaceWindows); windows that fit are not touched.
void PlaceWindowsOnScreen(QWidget& panel, QWidget& plot);

// Moves window beside anchor, by PlaceBeside on the anchor's screen.
void PlaceBeside(QWidget* window, const QWidget* anchor);

// F12 in the plot window shows the control panel again, raised and active:
// closing the panel by its frame only hides it.
void BindPanelKey(QWidget& plot, QWidget& panel);

}  // namespace aprox
