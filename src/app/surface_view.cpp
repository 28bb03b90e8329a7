#include "surface_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace aprox {

TImage::TImage(const Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  setCursor(Qt::CrossCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (surface_.Width() <= 0 || surface_.Height() <= 0) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  // The surface's rows are blue, green, red bytes: shown without a copy.
  const QImage picture(surface_.Bits(), surface_.Width(), surface_.Height(), surface_.BytesPerLine(),
                       QImage::Format_BGR888);
  painter.drawImage(0, 0, picture);
}

void TImage::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit MouseDown(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
  event->accept();
}

}  // namespace aprox
