#include "window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "panel_layout.h"
#include "screen/window_placement.h"

namespace aprox {

namespace {

// The frame of a top-level window: its place, and the outer size of the
// layout unless the frame the desktop gave it is known to be larger.
ScreenRect FrameOf(const QWidget& window, int outerWidth, int outerHeight) {
  const QRect frame = window.frameGeometry();
  return {window.x(), window.y(), std::max(outerWidth, frame.width()), std::max(outerHeight, frame.height())};
}

void MoveTo(QWidget& window, const ScreenRect& from, const ScreenRect& to) {
  if (to.left != from.left || to.top != from.top) window.move(to.left, to.top);
}

}  // namespace

void PlaceWindowsOnScreen(QWidget& panel, QWidget& plot) {
  const QScreen* screen = QGuiApplication::screenAt(plot.pos());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const WindowPlaces laidOut{FrameOf(panel, layout::kPanelOuterWidth, layout::kPanelOuterHeight),
                             FrameOf(plot, layout::kPlotOuterWidth, layout::kPlotOuterHeight)};
  const WindowPlaces placed = PlaceWindows(laidOut, {area.x(), area.y(), area.width(), area.height()});
  MoveTo(plot, laidOut.plot, placed.plot);
  MoveTo(panel, laidOut.panel, placed.panel);
}

void PlaceBeside(QWidget* window, const QWidget* anchor) {
  const QRect frame = anchor->frameGeometry();
  const QScreen* screen = anchor->screen();
  const QRect room = screen ? screen->availableGeometry() : frame;
  const QSize size = window->frameGeometry().size();
  const ScreenRect placed = aprox::PlaceBeside({0, 0, size.width(), size.height()},
                                               {frame.x(), frame.y(), frame.width(), frame.height()},
                                               {room.x(), room.y(), room.width(), room.height()});
  window->resize(window->width(), window->height() - (size.height() - placed.height));
  window->move(placed.left, placed.top);
}

void BindPanelKey(QWidget& plot, QWidget& panel) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F12), &plot);
  QObject::connect(key, &QShortcut::activated, &panel, [&panel] {
    panel.show();
    panel.raise();
    panel.activateWindow();
  });
}

}  // namespace aprox
