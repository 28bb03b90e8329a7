/*
 * Paints the fill and its outline, and turns a double click into a signal.
 */
#include "colour_shape.h"

#include <QMouseEvent>
#include <QPainter>

namespace aprox {

TShape::TShape(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {}

void TShape::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  painter.setPen(Qt::black);
  // drawRect covers one pixel more than its size each way: width 20 needs 19.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TShape::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  emit DoubleClicked();
}

}  // namespace aprox
