#include "spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QWheelEvent>
#include <algorithm>
#include <charconv>

namespace aprox {

namespace {

// The characters a spin edit accepts: digits, the signs and the decimal
// separator (a text like "1.5" is kept, and reads as the minimum).
bool IsAccepted(QChar c) { return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.'; }

bool AllAccepted(const QString& text) { return std::all_of(text.begin(), text.end(), IsAccepted); }

// An optional sign followed by decimal digits, within the 32-bit range.
bool ReadWholeNumber(const QString& text, int& value) {
  const QByteArray bytes = text.toLatin1();
  const char* first = bytes.constData();
  const char* last = first + bytes.size();
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return false;
  }
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc{} && end == last;
}

}  // namespace

TSpinEdit::TSpinEdit(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  // A wheel turn over the field neither steps it nor gives it the focus.
  setFocusPolicy(Qt::StrongFocus);
  connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Change);
}

int TSpinEdit::Value() const {
  int value = 0;
  return ReadWholeNumber(Text(), value) ? value : minimum_;
}

void TSpinEdit::SetValue(int value) { lineEdit()->setText(QString::number(Bounded(value))); }

QString TSpinEdit::Text() const { return lineEdit()->text(); }

void TSpinEdit::SetText(const QString& text) { lineEdit()->setText(text); }

int TSpinEdit::Bounded(long long value) const {
  return static_cast<int>(std::clamp<long long>(value, minimum_, maximum_));
}

QValidator::State TSpinEdit::validate(QString& input, int& /*pos*/) const {
  return AllAccepted(input) ? QValidator::Acceptable : QValidator::Invalid;
}

void TSpinEdit::fixup(QString& /*input*/) const {
  // Nothing to mend: a text of accepted characters stands as it is.
}

void TSpinEdit::stepBy(int steps) {
  lineEdit()->setText(QString::number(Bounded(static_cast<long long>(Value()) + steps)));
}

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
    case Qt::Key_PageDown:
      event->ignore();
      return;
    default:
      break;
  }
  const QString typed = event->text();
  const bool printable = !typed.isEmpty() && typed.front().isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (printable && !AllAccepted(typed)) {
    QApplication::beep();
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  // Leaving the field for another control pulls the value into range; the
  // window losing activation (or closing) leaves the field as it is.
  const bool leftForAnotherControl =
      event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
  const int value = Value();
  if (leftForAnotherControl && Bounded(value) != value) SetValue(value);
  QAbstractSpinBox::focusOutEvent(event);
}

void TSpinEdit::wheelEvent(QWheelEvent* event) { event->ignore(); }

void TSpinEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The text field's own menu, without the entries that step the value.
  const QPointer<QMenu> menu = lineEdit()->createStandardContextMenu();
  if (!menu) return;
  const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                 : mapToGlobal(QPoint(width() / 2, height() / 2));
  menu->exec(at);
  delete menu;
  event->accept();
}

}  // namespace aprox
