// "Výsledek aproximace": the last least-squares fit in numbers beside the
// picture with its exact solution, the precision of its numbers, the
// switches that draw the residuals and the exact polynomial, and the fit
// taken as f(x). A degree chosen in the table of degrees is pressed.
// A top-level window; closing it hides it. The exact report is made on a
// thread of its own, once for the lesson as it stands (Session keeps it);
// meanwhile the sheet has a note in its place.
#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <optional>

#include "session/session.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTextBrowser;

namespace aprox {

class TResultWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TResultWindow(Session& session, QWidget* parent = nullptr);

  QTextBrowser* ResultText;
  QComboBox* DigitChoice;     // "Přesnost": kDigitChoices, all digits at every start
  QCheckBox* CheckResiduals;  // "Kreslit odchylky", off at every start
  QCheckBox* CheckExact;      // "Kreslit přesné řešení", off at every start
  QPushButton* ButtonCopy;    // "Kopírovat"
  QPushButton* ButtonUse;     // "Použít jako f(x)"

  // Shows the session's last fit anew; called after each press while shown.
  // Until the exact report of the lesson is made, the sheet has the note
  // in its place; once made, the report is shown.
  void Refresh();
  // The whole content as plain text, as "Kopírovat" copies it: the numbers
  // as shown, those of its tables with the user's decimal separator. It
  // waits for the exact report.
  QString PlainText() const;

 signals:
  void UseAsFunction();
  void ChooseDegree(int degree);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // "Kopírovat": the text once the exact report is made.
  void Copy();
  void CopyWhenKnown();
  int Digits() const;
  // Starts making the exact report of the lesson as it stands, unless a
  // report is being made; the answer is kept in the session.
  void MakeExactReport();
  void ExactReportMade();

  Session& session_;
  QFutureWatcher<exact::ExactReport> exactWork_;
  std::optional<exact::ExactJob> workJob_;  // while a report is being made: its job
  bool copyWanted_ = false;
};

}  // namespace aprox
