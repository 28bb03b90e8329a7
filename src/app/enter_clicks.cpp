/*
 * Makes Enter click a button through an event filter that the button owns as its parent.
 */
#include "enter_clicks.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace aprox {

namespace {

class EnterClicks : public QObject {
 public:
  explicit EnterClicks(QAbstractButton* button) : QObject(button), button_(button) {}

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // A modifier other than the keypad's flag lets the key pass, so Ctrl+Enter does not click.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    // Repeats of a held key are consumed too, without a click.
    if (!key->isAutoRepeat()) button_->click();
    return true;
  }

 private:
  QAbstractButton* button_;
};

}  // namespace

void ClickOnEnter(QAbstractButton* button) { button->installEventFilter(new EnterClicks(button)); }

}  // namespace aprox
