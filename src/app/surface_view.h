// The plot's image: shows the bytes of the core's drawing surface as they
// are, and reports mouse presses by pixel.
#pragma once

#include <QImage>
#include <QWidget>

#include "draw/surface.h"

namespace aprox {

class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(const Surface& surface, QWidget* parent = nullptr);

  // The surface's pixels as an image that shares its bytes (null while the
  // surface is empty); valid until the surface changes.
  QImage Picture() const;

 signals:
  // Any mouse button pressed at (column, row) of the image.
  void MouseDown(int column, int row);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The pixel under the pointer at inWindow, a position in the window's
  // pixels. Taken from the window's own position, which keeps the fraction
  // of a magnified screen's device pixel where the image's position is
  // rounded: a press anywhere in a pixel's block gives that pixel.
  QPoint PixelAt(const QPointF& inWindow) const;

  const Surface& surface_;
};

}  // namespace aprox
