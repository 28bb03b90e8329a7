// The windows beside the control panel and the plot: "Výsledek aproximace"
// and the help. Each is made when first opened, so that a run that never
// opens them pays nothing for them; F1 and F2 open them from every window,
// a double click on the blue swatch opens the result.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "session/session.h"

namespace aprox {

class THelpWindow;
class TResultWindow;
class TShape;

// What the result window's buttons do: "Použít jako f(x)" and a degree
// chosen in its table of degrees.
struct ResultActions {
  std::function<void()> useAsFunction;
  std::function<void(int)> chooseDegree;
};

class TCompanionWindows : public QObject {
  Q_OBJECT

 public:
  // The keys work on panel and plot, the result opens beside the plot and
  // on a double click on swatch.
  TCompanionWindows(QWidget& panel, QWidget& plot, TShape& swatch, Session& session, ResultActions actions);
  ~TCompanionWindows() override;

  void ShowResultWindow();
  void ShowHelpWindow();
  // The result window, or null while it has never been opened.
  TResultWindow* ResultWindow() const { return result_.get(); }
  THelpWindow* HelpWindow() const { return help_.get(); }

  // The residual switch shows the session's.
  void ShowResiduals(bool on);
  // After a press: the result window shows it, when it is open.
  void AfterPress();

 private:
  // F1 and F2 on a window.
  void AddKeys(QWidget* window);

  QWidget& plot_;
  Session& session_;
  ResultActions actions_;
  std::unique_ptr<TResultWindow> result_;
  std::unique_ptr<THelpWindow> help_;
};

}  // namespace aprox
