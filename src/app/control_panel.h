// The control panel: every input of the program and the buttons that run
// the commands. Its construction starts the program (SetDraw2D), creating
// the plot window.
#pragma once

#include <QWidget>
#include <memory>

#include "commands/panel_inputs.h"
#include "commands/program_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace aprox {

class TCompanionWindows;
class TDraw2D;
class TShape;
class TSpinEdit;
class TStringGrid;

class TControl_Panel : public QWidget {
  Q_OBJECT

 public:
  explicit TControl_Panel(ProgramState& state, QWidget* parent = nullptr);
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
  // The windows beside the two: "Výsledek aproximace" and the help.
  TCompanionWindows& Companions() { return *companions_; }
  // Opens "Výsledek aproximace" (F2), for a menu to call as well.
  void ShowResultWindow();
  ProgramState& State() { return state_; }
  // What a press of "Konstrukce" reads from the panel now.
  PanelInputs GatherInputs() const;

  // The handlers of the panel's events.
  void SetDraw2D();
  void Interpolation();
  void ClearImage();
  void Button2Click();
  void SpinEdit1Change();

 private:
  void BuildControls();

  ProgramState& state_;
  std::unique_ptr<TDraw2D> draw2D_;
  std::unique_ptr<TCompanionWindows> companions_;
};

}  // namespace aprox
