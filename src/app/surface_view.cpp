#include "surface_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace aprox {

TImage::TImage(const Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  setCursor(Qt::CrossCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Every mouse button adds a point here: a right click opens no menu,
  // neither of this image nor of the windows around it.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

QImage TImage::Picture() const {
  if (surface_.Width() <= 0 || surface_.Height() <= 0) return {};
  // The surface's rows are blue, green, red bytes.
  return QImage(surface_.Bits(), surface_.Width(), surface_.Height(), surface_.BytesPerLine(),
                QImage::Format_BGR888);
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QImage picture = Picture();  // shown without a copy
  if (picture.isNull()) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  painter.drawImage(0, 0, picture);
}

void TImage::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  emit MouseDown(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
  event->accept();
}

}  // namespace aprox
