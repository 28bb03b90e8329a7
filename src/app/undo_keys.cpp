#include "undo_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

#include "control_panel.h"
#include "draw2d.h"
#include "session/history.h"
#include "spin_edit.h"
#include "string_grid.h"
#include "widget_action.h"

namespace aprox {

namespace {

bool InTextField() {
  QWidget* focus = QApplication::focusWidget();
  return qobject_cast<QLineEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus);
}

// Ends the typing step of a field when the field loses the focus or the
// typing pauses.
class TypingSteps : public QObject {
 public:
  TypingSteps(TControl_Panel& panel) : QObject(&panel), session_(panel.GetSession()) {
    pause_.setSingleShot(true);
    pause_.setInterval(kTypingStepPauseMs);
    connect(&pause_, &QTimer::timeout, this, [this] { session_.EndTyping(); });
    for (QLineEdit* edit : panel.findChildren<QLineEdit*>()) {
      edit->installEventFilter(this);
      connect(edit, &QLineEdit::textEdited, &pause_, qOverload<>(&QTimer::start));
    }
    for (TSpinEdit* spin : {panel.SpinEdit1, panel.SpinEdit2}) spin->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusOut) return false;
    // A spin edit left for another control ends its typing itself, the
    // value pulled into the range within the same step.
    const bool spinLeft =
        qobject_cast<TSpinEdit*>(watched) && TSpinEdit::Leaves(static_cast<QFocusEvent*>(event)->reason());
    if (!spinLeft) session_.EndTyping();
    return false;
  }

 private:
  Session& session_;
  QTimer pause_;
};

}  // namespace

void InstallUndoKeys(TControl_Panel& panel) {
  TControl_Panel* p = &panel;
  const auto undo = [p] {
    if (!InTextField()) p->Undo();
  };
  const auto redo = [p] {
    if (!InTextField()) p->Redo();
  };
  for (QWidget* window : {static_cast<QWidget*>(&panel), static_cast<QWidget*>(&panel.Draw2D())}) {
    AddAction(window, "Undo", {}, QKeySequence(Qt::CTRL | Qt::Key_Z), Qt::WindowShortcut, undo);
    AddAction(window, "Redo", {}, QKeySequence(Qt::CTRL | Qt::Key_Y), Qt::WindowShortcut, redo)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  }
  new TypingSteps(panel);
  QObject::connect(panel.StringGrid1, &TStringGrid::CellEdited, &panel, [p] { p->GetSession().CellEdited(); });
}

}  // namespace aprox
