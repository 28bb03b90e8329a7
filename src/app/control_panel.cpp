#include "control_panel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>

#include "app_fonts.h"
#include "colour_shape.h"
#include "companion_windows.h"
#include "control_help.h"
#include "commands/commands.h"
#include "draw2d.h"
#include "edit_history.h"
#include "enter_clicks.h"
#include "formula_mark.h"
#include "lesson_files.h"
#include "io/text_length.h"
#include "number_marks.h"
#include "panel_layout.h"
#include "run_command.h"
#include "spin_edit.h"
#include "string_grid.h"
#include "table_clipboard.h"
#include "window_places.h"

namespace aprox {

namespace {

using layout::ControlKind;
using layout::ControlLayout;

QWidget* CreateControl(const ControlLayout& entry, QWidget* parent) {
  const QString text = QString::fromUtf8(entry.text);
  QWidget* control = nullptr;
  bool bold = true;
  switch (entry.kind) {
    case ControlKind::Label:
      control = new QLabel(text, parent);
      break;
    case ControlKind::Shape:
      control = new TShape(QColor(entry.fill.red, entry.fill.green, entry.fill.blue), parent);
      bold = false;
      break;
    case ControlKind::SpinEdit: {
      auto* spin = new TSpinEdit(entry.minimum, entry.maximum, parent);
      spin->SetValue(entry.value);
      control = spin;
      bold = false;
      break;
    }
    case ControlKind::Button:
      control = new QPushButton(text, parent);
      break;
    case ControlKind::StringGrid:
      control = new TStringGrid(layout::kGridLayoutColCount, parent);
      bold = false;
      break;
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(text, parent);
      edit->setMaxLength(static_cast<int>(io::kMaxTextLength));
      control = edit;
      bold = false;
      break;
    }
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(text, parent);
      radio->setChecked(entry.checked);
      // Tab reaches the group at its checked button from either side.
      if (!entry.checked) radio->setFocusPolicy(Qt::FocusPolicy(radio->focusPolicy() & ~Qt::TabFocus));
      control = radio;
      break;
    }
    case ControlKind::CheckBox: {
      auto* check = new QCheckBox(text, parent);
      check->setChecked(entry.checked);
      control = check;
      break;
    }
  }
  control->setObjectName(QString::fromLatin1(entry.name));
  control->setGeometry(entry.left, entry.top, entry.width, entry.height);
  if (bold) control->setFont(BoldFont());
  if (entry.tab == layout::kNoTabStop) control->setFocusPolicy(Qt::NoFocus);
  return control;
}

// A label that sizes itself: it grows to the width of its caption (a
// trailing blank aside) when the laid-out width is too narrow for the font.
void FitLabel(QLabel* label) {
  const int needed = label->fontMetrics().horizontalAdvance(label->text().trimmed());
  if (needed > label->width()) label->resize(needed, label->height());
}

}  // namespace

TControl_Panel::TControl_Panel(ProgramState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName("Control_Panel");
  setWindowTitle(QString::fromUtf8(layout::kPanelCaption));
  setFont(PanelFont());
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  BuildControls();
  help::ApplyPanelHelp(this);
  for (QLineEdit* edit : {EditDX1, EditDX2, EditX1, EditX2, EditY1, EditY2}) MarkNotANumber(edit);
  MarkFaultyFormula(Edit1);
  for (QPushButton* button : {Button1, Button2, Button3}) ClickOnEnter(button);
  ForgetUndoOnLeaving(this);
  resize(layout::kPanelClientWidth, layout::kPanelClientHeight);
  move(layout::kPanelLeft, layout::kPanelTop);

  connect(Button3, &QPushButton::clicked, this, &TControl_Panel::Interpolation);
  connect(Button1, &QPushButton::clicked, this, &TControl_Panel::ClearImage);
  connect(Button2, &QPushButton::clicked, this, &TControl_Panel::Button2Click);
  connect(SpinEdit1, &TSpinEdit::Change, this, &TControl_Panel::SpinEdit1Change);
  connect(SpinEdit2, &TSpinEdit::Change, this, &TControl_Panel::SpinEdit1Change);

  SetDraw2D();
  companions_ = std::make_unique<TCompanionWindows>(*this, state_);
  PlaceWindowsOnScreen(*this, *draw2D_);
  BindPanelKey(*draw2D_, *this);
  InstallFileCommands(*this);
  InstallTableCommands(*this);
}

TControl_Panel::~TControl_Panel() {
  // The controls outlive this object's part of the destruction: no handler
  // may run on it any more.
  for (TSpinEdit* spin : {SpinEdit1, SpinEdit2}) QObject::disconnect(spin, nullptr, this, nullptr);
}

void TControl_Panel::BuildControls() {
  std::map<int, QWidget*> tabOrder;
  for (const ControlLayout& entry : layout::kPanelControls) {
    QWidget* control = CreateControl(entry, this);
    if (entry.tab != layout::kNoTabStop) tabOrder[entry.tab] = control;
  }
  QWidget* previous = nullptr;
  for (const auto& [tab, control] : tabOrder) {
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }

  const auto find = [this]<class T>(T*& member, const char* name) {
    member = findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(member);
  };
  find(Label1, "Label1");
  find(Label2, "Label2");
  find(Label3, "Label3");
  find(Label4, "Label4");
  find(Label5, "Label5");
  find(Label6, "Label6");
  find(Label7, "Label7");
  find(Label8, "Label8");
  find(Shape1, "Shape1");
  find(Shape2, "Shape2");
  find(Shape3, "Shape3");
  find(Label9, "Label9");
  find(SpinEdit1, "SpinEdit1");
  find(Button1, "Button1");
  find(Button2, "Button2");
  find(Button3, "Button3");
  find(StringGrid1, "StringGrid1");
  find(Edit1, "Edit1");
  find(EditDX1, "EditDX1");
  find(EditDX2, "EditDX2");
  find(EditX1, "EditX1");
  find(EditX2, "EditX2");
  find(EditY1, "EditY1");
  find(EditY2, "EditY2");
  find(RadioButton1, "RadioButton1");
  find(RadioButton2, "RadioButton2");
  find(CheckBox1, "CheckBox1");
  find(CheckBox2, "CheckBox2");
  find(CheckBox3, "CheckBox3");
  find(SpinEdit2, "SpinEdit2");

  for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9}) FitLabel(label);
}

void TControl_Panel::SetDraw2D() {
  draw2D_ = std::make_unique<TDraw2D>(state_);
  RunCommand(this, *draw2D_, [this] { aprox::SetDraw2D(state_); });
  draw2D_->show();

  StringGrid1->SetColCount(layout::kGridStartColCount);
  // Row 0 from column 0 on, then row 1.
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < layout::kGridStartColCount; ++column) {
      const startup::SampleCell& cell =
          column == 0 ? startup::kRowLabels : startup::kSampleTable[static_cast<std::size_t>(column - 1)];
      StringGrid1->SetCells(column, row, QString::fromLatin1(row == 0 ? cell.x : cell.y));
    }
  }
}

PanelInputs TControl_Panel::GatherInputs() const {
  PanelInputs inputs;
  inputs.Edit1 = Edit1->text().toStdString();
  inputs.EditDX1 = EditDX1->text().toStdString();
  inputs.EditDX2 = EditDX2->text().toStdString();
  inputs.EditX1 = EditX1->text().toStdString();
  inputs.EditX2 = EditX2->text().toStdString();
  inputs.EditY1 = EditY1->text().toStdString();
  inputs.EditY2 = EditY2->text().toStdString();
  inputs.MouseMode = RadioButton2->isChecked();
  inputs.SpinEdit1 = SpinEdit1->Value();
  inputs.SpinEdit2 = SpinEdit2->Value();
  // Point i is in column i + 1; a column beyond the table reads as empty.
  const int pointCount = std::clamp(inputs.SpinEdit1, 0, kBufferSize);
  inputs.Table.reserve(static_cast<std::size_t>(pointCount));
  for (int i = 0; i < pointCount; ++i) {
    inputs.Table.push_back({StringGrid1->Cells(i + 1, 0).toStdString(), StringGrid1->Cells(i + 1, 1).toStdString()});
  }
  inputs.CheckBox1 = CheckBox1->isChecked();
  inputs.CheckBox2 = CheckBox2->isChecked();
  inputs.CheckBox3 = CheckBox3->isChecked();
  companions_->AddInputs(inputs);
  return inputs;
}

void TControl_Panel::Interpolation() {
  const PanelInputs inputs = GatherInputs();
  std::string message;
  RunCommand(this, *draw2D_, [&] { message = aprox::Interpolation(state_, inputs); });
  help::ShowFitSummary(this, FitSummary(state_));
  companions_->AfterPress();
  if (!message.empty()) ShowMessage(this, QString::fromStdString(message));
}

void TControl_Panel::ShowResultWindow() { companions_->ShowResultWindow(); }

void TControl_Panel::ClearImage() {
  RunCommand(this, *draw2D_, [this] { aprox::ClearImage(state_); });
}

void TControl_Panel::Button2Click() { QCoreApplication::quit(); }

void TControl_Panel::SpinEdit1Change() { StringGrid1->SetColCount(static_cast<long long>(SpinEdit1->Value()) + 1); }

}  // namespace aprox
