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

 private:
  const Surface& surface_;
};

}  // namespace aprox
