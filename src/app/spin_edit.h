// An integer field with up and down arrows whose value is whatever its text
// says, by the rules of spin_text.h. It only tells when an arrow or an arrow
// key wants a step and when it is left for another control; the session
// steps it or pulls it into its range, and the panel shows the text the
// session holds. Only the arrows step it: not the mouse wheel, which would
// change the point count when the user scrolls past, nor the context menu.
#pragma once

#include <QAbstractSpinBox>

#include "panel/spin_text.h"

namespace aprox {

class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  TSpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

  // The text read as a whole number, or the minimum when it is not one;
  // not pulled into the range.
  int Value() const;
  // Sets the text to the value pulled into the range.
  void SetValue(int value);
  int MinValue() const { return minimum_; }
  int MaxValue() const { return maximum_; }
  QString Text() const;
  void SetText(const QString& text);

  // Whether the focus going away for that reason leaves the field: not when
  // the window loses activation (or closes) or a menu opens
  // (panel/spin_text.h).
  static bool Leaves(Qt::FocusReason reason);

  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  void stepBy(int steps) override;

 signals:
  // Every change of the text, typed or set.
  void Change();
  // An arrow or an arrow key wants the value stepped.
  void StepWanted(int steps);
  // The focus went to another control of the window.
  void Left();

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  SpinRange Range() const;

  int minimum_;
  int maximum_;
};

}  // namespace aprox
