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
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  TShape* Shape1;
  TShape* Shape2;
  TShape* Shape3;
  QLabel* Label9;
  TSpinEdit* SpinEdit1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  TStringGrid* StringGrid1;
  QLineEdit* Edit1;
  QLineEdit* EditDX1;
  QLineEdit* EditDX2;
  QLineEdit* EditX1;
  QLineEdit* EditX2;
  QLineEdit* EditY1;
  QLineEdit* EditY2;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  TSpinEdit* SpinEdit2;

  TDraw2D& Draw2D() { return *draw2D_; }

  // The handlers of the panel's events.
  void SetDraw2D();
  void Interpolation();
  void ClearImage();
  void Button2Click();
  void SpinEdit1Change();

 private:
  void BuildControls();
  PanelInputs GatherInputs() const;

  ProgramState& state_;
  std::unique_ptr<TDraw2D> draw2D_;
};

}  // namespace aprox
