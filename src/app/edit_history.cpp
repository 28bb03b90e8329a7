#include "edit_history.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace aprox {

namespace {

class UndoForgetter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusOut) return false;
    // The focus leaves with the window or for the field's own context menu
    // (whose first items are undo and redo): the field is still in use.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    // A spin box is told of the focus itself and hands it to its own line
    // edit directly, past any filter.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) edit = watched->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!edit || (!edit->isUndoAvailable() && !edit->isRedoAvailable())) return false;
    // Setting the text anew is the one way to empty the history; the text
    // stays, so nothing else is told of it.
    const int cursor = edit->cursorPosition();
    const QSignalBlocker quiet(edit);
    edit->setText(edit->text());
    edit->setCursorPosition(cursor);
    return false;
  }
};

}  // namespace

void ForgetUndoOnLeaving(QWidget* root) {
  auto* forgetter = new UndoForgetter(root);
  for (QLineEdit* edit : root->findChildren<QLineEdit*>()) edit->installEventFilter(forgetter);
  for (QAbstractSpinBox* spin : root->findChildren<QAbstractSpinBox*>()) spin->installEventFilter(forgetter);
}

}  // namespace aprox
