#include "undo_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "control_panel.h"
#include "draw2d.h"
#include "session/typing_pause.h"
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
// typing pauses, as the core's typing pause says.
class TypingSteps : public QObject {
 public:
  TypingSteps(TControl_Panel& panel) : QObject(&panel), session_(panel.GetSession()) {
    clock_.start();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (pause_.Ends(clock_.elapsed())) session_.EndTyping();
      Follow();
    });
    for (QLineEdit* edit : panel.findChildren<QLineEdit*>()) {
      edit->installEventFilter(this);
      connect(edit, &QLineEdit::textEdited, this, [this] {
        pause_.Typed(clock_.elapsed());
        Follow();
      });
    }
    for (TSpinEdit* spin : {panel.SpinEdit1, panel.SpinEdit2}) spin->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusOut) return false;
    pause_.Left();
    Follow();
    // A spin edit left for another control ends its typing itself, the
    // value pulled into the range within the same step.
    const bool spinLeft =
        qobject_cast<TSpinEdit*>(watched) && TSpinEdit::Leaves(static_cast<QFocusEvent*>(event)->reason());
    if (!spinLeft) session_.EndTyping();
    return false;
  }

 private:
  // The timer runs out when the pause is due.
  void Follow() {
    const std::optional<std::int64_t> due = pause_.Due();
    if (!due) {
      timer_.stop();
      return;
    }
    timer_.start(static_cast<int>(std::max<std::int64_t>(*due - clock_.elapsed(), 0)));
  }

  Session& session_;
  TypingPause pause_;
  QElapsedTimer clock_;
  QTimer timer_;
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
