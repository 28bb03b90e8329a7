// "Výsledek aproximace": the last least-squares fit in numbers beside the
// picture, the switch that draws the residuals, and the fit taken as f(x).
// A top-level window; closing it hides it.
#pragma once

#include <QWidget>

#include "session/session.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

namespace aprox {

class TResultWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TResultWindow(Session& session, QWidget* parent = nullptr);

  QTextBrowser* ResultText;
  QCheckBox* CheckResiduals;  // "Kreslit odchylky", off at every start
  QPushButton* ButtonCopy;    // "Kopírovat"
  QPushButton* ButtonUse;     // "Použít jako f(x)"

  // Shows the session's last fit anew; called after each press while shown.
  void Refresh();
  // The whole content as plain text, as "Kopírovat" copies it: the numbers
  // of its tables with the user's decimal separator.
  QString PlainText() const;

 signals:
  void UseAsFunction();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Copy();

  Session& session_;
};

}  // namespace aprox
