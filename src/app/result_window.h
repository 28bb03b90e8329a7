// "Výsledek aproximace": the last least-squares fit in numbers beside the
// picture, the switch that draws the residuals, and the fit taken as f(x).
// A top-level window; closing it hides it.
#pragma once

#include <QWidget>

#include "commands/program_state.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

namespace aprox {

class TResultWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TResultWindow(const ProgramState& state, QWidget* parent = nullptr);

  QTextBrowser* ResultText;
  QCheckBox* CheckResiduals;  // "Kreslit odchylky", off at every start
  QPushButton* ButtonCopy;    // "Kopírovat"
  QPushButton* ButtonUse;     // "Použít jako f(x)"

  // Shows the state's last fit anew; called after each press while shown.
  void Refresh();
  bool DrawResiduals() const;
  // The whole content as plain text, as "Kopírovat" copies it.
  QString PlainText() const;

 signals:
  void UseAsFunction();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Copy();

  const ProgramState& state_;
  QString plainText_;
};

}  // namespace aprox
