/*
 * Asks before changed work is lost. One function shows the box and reports the answer; an event
 * filter on the plot window puts the same question in the way of its closing.
 */
#include "discard_question.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

#include "session/session.h"
#include "texts/discard_question.h"

namespace aprox {

namespace {

class CloseQuestion : public QObject {
 public:
  CloseQuestion(QWidget& plot, const Session& session) : QObject(&plot), plot_(plot), session_(session) {
    plot.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The filter sees Close before the window's own closeEvent, which would quit the program;
    // returning true keeps the event from getting there.
    if (event->type() != QEvent::Close || MayDiscardWork(session_, &plot_)) return false;
    event->ignore();
    return true;
  }

 private:
  QWidget& plot_;
  const Session& session_;
};

}  // namespace

bool MayDiscardWork(const Session& session, QWidget* parent) {
  if (!session.ChangedFileWork()) return true;
  QMessageBox ask(QMessageBox::Question, QString::fromUtf8(kAppTitle), QString::fromUtf8(kDiscardQuestion),
                  QMessageBox::NoButton, parent);
  QPushButton* yes = ask.addButton(QString::fromUtf8(kDiscardYes), QMessageBox::YesRole);
  QPushButton* no = ask.addButton(QString::fromUtf8(kDiscardNo), QMessageBox::NoRole);
  ask.setDefaultButton(no);
  // Escape and closing the box count as no, so only a press of yes gives true.
  ask.setEscapeButton(no);
  ask.exec();
  return ask.clickedButton() == yes;
}

void AskBeforeClosingPlot(QWidget& plot, const Session& session) { new CloseQuestion(plot, session); }

}  // namespace aprox
