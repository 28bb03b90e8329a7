#include "discard_question.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

#include "control_panel.h"
#include "draw2d.h"
#include "session/discard_question.h"

namespace aprox {

namespace {

class CloseQuestion : public QObject {
 public:
  CloseQuestion(TControl_Panel& panel) : QObject(&panel.Draw2D()), panel_(panel) {
    panel.Draw2D().installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close || MayDiscardWork(panel_, &panel_.Draw2D())) return false;
    event->ignore();
    return true;
  }

 private:
  TControl_Panel& panel_;
};

}  // namespace

bool MayDiscardWork(TControl_Panel& panel, QWidget* parent) {
  if (!panel.GetSession().ChangedFileWork()) return true;
  QMessageBox ask(QMessageBox::Question, QString::fromUtf8(kAppTitle), QString::fromUtf8(kDiscardQuestion),
                  QMessageBox::NoButton, parent);
  QPushButton* yes = ask.addButton(QString::fromUtf8(kDiscardYes), QMessageBox::YesRole);
  QPushButton* no = ask.addButton(QString::fromUtf8(kDiscardNo), QMessageBox::NoRole);
  ask.setDefaultButton(no);
  ask.setEscapeButton(no);
  ask.exec();
  return ask.clickedButton() == yes;
}

void AskBeforeClosingPlot(TControl_Panel& panel) { new CloseQuestion(panel); }

}  // namespace aprox
