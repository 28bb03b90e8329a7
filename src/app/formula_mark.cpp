#include "formula_mark.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "formula/diagnose.h"
#include "number_marks.h"
#include "session/formula_note.h"

namespace aprox {
namespace {

// Watches one edit: a change restarts the pause (kFormulaCheckPauseMs), and
// while a key other than a modifier is held down (auto-repeat included) the
// pause does not run. The release that ends the hold is that of any key
// other than a modifier: a key may read otherwise on its release than on
// its press (Shift+0 is ")" pressed and "0" released when Shift is let go
// first).
class FormulaMark : public QObject {
 public:
  explicit FormulaMark(QLineEdit* edit) : QObject(edit), edit_(edit) {
    pause_.setSingleShot(true);
    pause_.setInterval(kFormulaCheckPauseMs);
    connect(&pause_, &QTimer::timeout, this, &FormulaMark::Check);
    connect(edit, &QLineEdit::textChanged, this, [this] {
      if (!held_) pause_.start();
    });
    edit->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != edit_) return false;
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsModifier(key->key())) {
          held_ = true;
          pause_.stop();
        }
        break;
      }
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && !IsModifier(key->key())) LetGo();
        break;
      }
      case QEvent::FocusOut: LetGo(); break;  // the release may go to another widget
      default: break;
    }
    return false;
  }

 private:
  static bool IsModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
  }

  void LetGo() {
    if (!held_) return;
    held_ = false;
    pause_.start();
  }

  void Check() { ShowMark(edit_, FormulaNote(edit_->text().toStdString())); }

  QLineEdit* edit_;
  QTimer pause_;
  bool held_ = false;
};

}  // namespace

void MarkFaultyFormula(QLineEdit* edit) { new FormulaMark(edit); }

}  // namespace aprox
