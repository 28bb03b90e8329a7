/*
 * Keeps no number of its own: Value and Text read the line edit, SetValue and SetText write it.
 * Arrow clicks and the Up and Down keys meet in stepBy, which emits StepWanted and leaves the text
 * alone, so the field changes only once a receiver sets a new text. A typed character passes
 * keyPressEvent first, then validate.
 */
#include "spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QWheelEvent>

#include "panel/spin_text.h"

namespace aprox {

TSpinEdit::TSpinEdit(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  // A wheel turn over the field neither steps it nor gives it the focus.
  setFocusPolicy(Qt::StrongFocus);
  // textChanged, unlike textEdited, also fires on setText, so SetText emits Change too; setting
  // the text already there emits nothing.
  connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Change);
}

int TSpinEdit::Value() const { return SpinValue(Text().toStdString(), Range()); }

void TSpinEdit::SetValue(int value) { SetText(QString::fromStdString(SpinText(value, Range()))); }

QString TSpinEdit::Text() const { return lineEdit()->text(); }

void TSpinEdit::SetText(const QString& text) { lineEdit()->setText(text); }

SpinRange TSpinEdit::Range() const { return {minimum_, maximum_}; }

bool TSpinEdit::Leaves(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The range is not passed on, so no text is refused for lying outside it.
QValidator::State TSpinEdit::validate(QString& input, int& /*pos*/) const {
  return IsSpinText(input.toStdString()) ? QValidator::Acceptable : QValidator::Invalid;
}

void TSpinEdit::fixup(QString& /*input*/) const {
  // Nothing to mend: a text of accepted characters stands as it is.
}

void TSpinEdit::stepBy(int steps) { emit StepWanted(steps); }

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      QApplication::beep();
      event->accept();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
      stepBy(event->key() == Qt::Key_Up ? 1 : -1);
      event->accept();
      return;
    case Qt::Key_PageUp:
    // Left to the parent widget; the base class would step by 10.
    case Qt::Key_PageDown: event->ignore(); return;
    default: break;
  }
  const QString typed = event->text();
  // Backspace, Delete and shortcuts such as Ctrl+C fail this test and go on to the base class.
  const bool printable = !typed.isEmpty() && typed.front().isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (printable && !IsSpinText(typed.toStdString())) {
    QApplication::beep();
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  if (Leaves(event->reason())) emit Left();
  QAbstractSpinBox::focusOutEvent(event);
}

void TSpinEdit::wheelEvent(QWheelEvent* event) { event->ignore(); }

void TSpinEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The text field's own menu, without the entries that step the value.
  const QPointer<QMenu> menu = lineEdit()->createStandardContextMenu();
  if (!menu) return;
  const QPoint at =
      event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(QPoint(width() / 2, height() / 2));
  menu->exec(at);
  // exec runs its own event loop; if the menu is destroyed meanwhile, the QPointer is null and
  // delete does nothing.
  delete menu;
  event->accept();
}

}  // namespace aprox
