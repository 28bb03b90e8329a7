// "Výsledek aproximace": the last least-squares fit in numbers beside the
// picture with its exact solution, the precision of its numbers, the
// switches that draw the residuals and the exact polynomial, and the fit
// taken as f(x). A degree chosen in the table of degrees is pressed.
// A top-level window; closing it hides it.
#pragma once

#include <QWidget>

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
  void Refresh();
  // The whole content as plain text, as "Kopírovat" copies it: the numbers
  // as shown, those of its tables with the user's decimal separator.
  QString PlainText() const;

 signals:
  void UseAsFunction();
  void ChooseDegree(int degree);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Copy();
  int Digits() const;

  Session& session_;
};

}  // namespace aprox
