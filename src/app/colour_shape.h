// A rectangle filled with one colour inside a 1-pixel black outline.
#pragma once

#include <QColor>
#include <QWidget>

namespace aprox {

class TShape : public QWidget {
  Q_OBJECT

 public:
  explicit TShape(const QColor& fill, QWidget* parent = nullptr);

  QColor Fill() const { return fill_; }

 signals:
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QColor fill_;
};

}  // namespace aprox
