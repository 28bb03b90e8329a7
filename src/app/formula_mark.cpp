/*
 * Checks the formula in a line edit once the typing rests. Text changes, key events and the loss
 * of focus go to the timing object, and after each one the timer is set anew to the moment it
 * names. When the timer runs out, the text goes through FormulaNote and the result is shown on the
 * edit.
 */
#include "formula_mark.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "help/formula_note.h"
#include "number_marks.h"
#include "session/formula_check_timing.h"

namespace aprox {
namespace {

// Watches one edit and feeds its changes, keys and leaving to the core's
// timing, whose due time the single-shot timer keeps.
class FormulaMark : public QObject {
 public:
  explicit FormulaMark(QLineEdit* edit) : QObject(edit), edit_(edit) {
    clock_.start();
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, [this] {
      timing_.Checked();
      Check();
    });
    // textChanged also fires when the program sets the text, so such a formula is checked as well.
    connect(edit, &QLineEdit::textChanged, this, [this] {
      timing_.Typed(clock_.elapsed());
      Follow();
    });
    edit->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != edit_) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        // The filter runs before the edit handles the key, so KeyDown comes ahead of the Typed
        // that the same key causes.
        timing_.KeyDown(IsModifier(static_cast<QKeyEvent*>(event)->key()));
        Follow();
        break;
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        timing_.KeyUp(IsModifier(key->key()), key->isAutoRepeat(), clock_.elapsed());
        Follow();
        break;
      }
      case QEvent::FocusOut:
        timing_.Left(clock_.elapsed());
        Follow();
        break;
      default: break;
    }
    return false;
  }

 private:
  static bool IsModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
  }

  // The timer runs out when the check is due.
  void Follow() {
    const std::optional<std::int64_t> due = timing_.Due();
    if (!due) {
      pause_.stop();
      return;
    }
    // Due times count on clock_: due at 1500 with the clock at 1200 waits 300 ms. A time already
    // past gives 0, and the check then runs from the event loop.
    pause_.start(static_cast<int>(std::max<std::int64_t>(*due - clock_.elapsed(), 0)));
  }

  void Check() { ShowMark(edit_, FormulaNote(edit_->text().toStdString())); }

  QLineEdit* edit_;
  FormulaCheckTiming timing_;
  QElapsedTimer clock_;
  QTimer pause_;
};

}  // namespace

void MarkFaultyFormula(QLineEdit* edit) { new FormulaMark(edit); }

}  // namespace aprox
