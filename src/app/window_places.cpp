#include "window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "panel/panel_layout.h"
#include "screen/window_placement.h"

namespace aprox {

namespace {

ScreenRect RectOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// The frame's margins around the client area; none until the desktop has
// framed the window.
FrameMargins MarginsOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// The frame of a top-level window, its place being that of its frame.
ScreenRect FrameOf(const QWidget& window, const QWidget& other, int outerWidth, int outerHeight) {
  return GuessFrame({window.x(), window.y(), window.width(), window.height(), MarginsOf(window), MarginsOf(other),
                     outerWidth, outerHeight});
}

void MoveTo(QWidget& window, const ScreenRect& from, const ScreenRect& to) {
  if (to.left != from.left || to.top != from.top) window.move(to.left, to.top);
}

void Place(QWidget& panel, QWidget& plot) {
  const QScreen* screen = QGuiApplication::screenAt(plot.pos());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const WindowPlaces laidOut{FrameOf(panel, plot, layout::kPanelOuterWidth, layout::kPanelOuterHeight),
                             FrameOf(plot, panel, layout::kPlotOuterWidth, layout::kPlotOuterHeight)};
  const WindowPlaces placed = PlaceWindows(laidOut, RectOf(screen->availableGeometry()));
  MoveTo(plot, laidOut.plot, placed.plot);
  MoveTo(panel, laidOut.panel, placed.panel);
}

// Places the two windows again when the desktop has framed one of them
// (the toolkit learns the frame as the window moves into it), and then no
// more for that window: later moves are the user's.
class PlaceWhenFramed : public QObject {
 public:
  PlaceWhenFramed(QWidget& panel, QWidget& plot) : QObject(&panel), panel_(panel), plot_(plot) {
    panel.installEventFilter(this);
    plot.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
      auto* window = static_cast<QWidget*>(watched);
      if (MarginsOf(*window).Any()) {
        window->removeEventFilter(this);
        Place(panel_, plot_);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& panel_;
  QWidget& plot_;
};

}  // namespace

void PlaceWindowsOnScreen(QWidget& panel, QWidget& plot) {
  Place(panel, plot);
  new PlaceWhenFramed(panel, plot);
}

void PlaceBeside(QWidget& window, const QWidget& anchor) {
  const ScreenRect anchorFrame = RectOf(anchor.frameGeometry());
  const QScreen* screen = anchor.screen();
  const ScreenRect room = screen ? RectOf(screen->availableGeometry()) : anchorFrame;
  const ScreenRect frame = FrameOf(window, anchor, 0, 0);
  const ScreenRect placed = PlaceBeside(frame, anchorFrame, room);
  window.resize(window.width(), window.height() - (frame.height - placed.height));
  window.move(placed.left, placed.top);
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
