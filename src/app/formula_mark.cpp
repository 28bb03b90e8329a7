#include "formula_mark.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include "formula/diagnose.h"
#include "number_marks.h"

namespace aprox {
namespace {

// Watches one edit: a change restarts the pause (kFormulaCheckPauseMs), and
// while a key other than a modifier is held down (auto-repeat included) the
// pause does not run.
class FormulaMark : public QObject {
 public:
  explicit FormulaMark(QLineEdit* edit)
      : QObject(edit), edit_(edit), description_(edit->accessibleDescription()), toolTip_(edit->toolTip()) {
    pause_.setSingleShot(true);
    pause_.setInterval(kFormulaCheckPauseMs);
    connect(&pause_, &QTimer::timeout, this, &FormulaMark::Check);
    connect(edit, &QLineEdit::textChanged, this, [this] {
      if (heldKey_ == 0) pause_.start();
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
          heldKey_ = key->key();
          pause_.stop();
        }
        break;
      }
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && key->key() == heldKey_) LetGo();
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
    if (heldKey_ == 0) return;
    heldKey_ = 0;
    pause_.start();
  }

  void Check() {
    const FormulaDiagnosis diagnosis = DiagnoseFormula(edit_->text().toStdString());
    QPalette palette;  // the inherited one
    QString prefix;
    if (diagnosis.faulty) {
      palette = edit_->palette();
      palette.setColor(QPalette::Text, NotANumberColor());
      prefix = QString::fromStdString(diagnosis.message) + u'\n';
    }
    edit_->setPalette(palette);
    edit_->setAccessibleDescription(prefix + description_);
    edit_->setToolTip(prefix + toolTip_);
  }

  QLineEdit* edit_;
  const QString description_;
  const QString toolTip_;
  QTimer pause_;
  int heldKey_ = 0;
};

}  // namespace

void MarkFaultyFormula(QLineEdit* edit) { new FormulaMark(edit); }

}  // namespace aprox
