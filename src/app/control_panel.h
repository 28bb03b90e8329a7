// The control panel: the widgets of every input of the program and the
// buttons that run the commands, bound to the session: each change of a
// widget goes to the session, each action's outcome is shown here. Its
// construction creates the plot window and shows the session's start; the
// windows beside the two learn of what it shows through its hooks.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

#include "commands/panel_inputs.h"
#include "commands/program_state.h"
#include "session/session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace aprox {

class TDraw2D;
class TShape;
class TSpinEdit;
class TStringGrid;

// What the panel tells the windows beside it: the residual switch, which
// the result window holds, shows the session's; a press changed the fit.
struct PanelHooks {
  std::function<void(bool)> showResiduals;
  std::function<void()> afterPress;
};

class TControl_Panel : public QWidget {
  Q_OBJECT

 public:
  TControl_Panel(Session& session, PanelHooks hooks, QWidget* parent = nullptr);
  ~TControl_Panel() override;

  // The controls, named as in the layout table.
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  TShape* Shape1 = nullptr;
  TShape* Shape2 = nullptr;
  TShape* Shape3 = nullptr;
  QLabel* Label9 = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  TStringGrid* StringGrid1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* EditDX1 = nullptr;
  QLineEdit* EditDX2 = nullptr;
  QLineEdit* EditX1 = nullptr;
  QLineEdit* EditX2 = nullptr;
  QLineEdit* EditY1 = nullptr;
  QLineEdit* EditY2 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  TSpinEdit* SpinEdit2 = nullptr;

  TDraw2D& Draw2D() { return *draw2D_; }
  Session& GetSession() { return session_; }
  ProgramState& State() { return session_.State(); }
  // What a press of "Konstrukce" reads from the panel now.
  PanelInputs GatherInputs() const;

  // The handlers of the panel's events.
  void SetDraw2D();
  void Interpolation();
  void ClearImage();
  void Button2Click();
  // A mouse press on the plot's image.
  void SetPoint(int column, int row);
  // "Použít jako f(x)" of the result window, its boxes over parent.
  void UseFitAsFunction(QWidget* parent);
  // A degree chosen in the result window's table of degrees, its boxes
  // over parent.
  void ChooseDegree(int degree, QWidget* parent);
  // Ctrl+Z and Ctrl+Y outside the text fields.
  void Undo();
  void Redo();

  // Shows what an action of the session asks for: the picture, the
  // controls it changed, the fit figures, then its boxes (over parent) and
  // beep.
  void Show(const Outcome& outcome, QWidget* parent);

 private:
  void BuildControls();
  void BindControls();
  // The panel's control of that name (the layout's); null for none.
  QWidget* Control(std::string_view name) const;
  // The controls' widgets show the session's panel; an edit's new text
  // shows from its beginning, as a number is read.
  void ShowControls(const std::vector<PanelControl>& controls);
  // Every number edit shows its mark in the session's panel: one edit's
  // text can mark the other end of its pair as well.
  void ShowNumberMarks();

  Session& session_;
  PanelHooks hooks_;
  std::unique_ptr<TDraw2D> draw2D_;
};

}  // namespace aprox
