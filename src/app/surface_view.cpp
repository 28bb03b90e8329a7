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
  // A press in the right or lower half of the last column's or row's block
  // on a magnified screen reaches the window, not this image.
  if (window() != this) window()->installEventFilter(this);
}

QImage TImage::Picture() const {
  if (surface_.Width() <= 0 || surface_.Height() <= 0) return {};
  // The surface's rows are blue, green, red bytes.
  return QImage(surface_.Bits(), surface_.Width(), surface_.Height(), surface_.BytesPerLine(), QImage::Format_BGR888);
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QImage picture = Picture();  // shown without a copy
  if (picture.isNull()) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  // On a magnified screen each pixel becomes a block of its colour, unsmoothed.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(0, 0, picture);
}

QPoint TImage::PixelAt(const QPointF& inWindow) const {
  const QPointF at = inWindow - QPointF(mapTo(window(), QPoint(0, 0)));
  return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

void TImage::mousePressEvent(QMouseEvent* event) {
  const QPoint pixel = PixelAt(event->scenePosition());
  emit MouseDown(pixel.x(), pixel.y());
  event->accept();
}

bool TImage::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (press && watched == window()) {
    const QPoint pixel = PixelAt(static_cast<QMouseEvent*>(event)->scenePosition());
    if (rect().contains(pixel)) {
      emit MouseDown(pixel.x(), pixel.y());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace aprox
