/*
 * Builds the control panel from the layout table and keeps it in step with the session, which
 * holds the inputs. A user's change goes through the handlers of BindControls into the session; a
 * command runs on the session and returns an Outcome, which Show spreads over the plot, the
 * controls, the help texts, the result window's hook and the notices. ShowControls is the way back
 * from session to widgets. The constructor creates the controls, fills them, connects them
 * afterwards, and makes the plot window last.
 */
#include "control_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>

#include "app_fonts.h"
#include "colour_shape.h"
#include "discard_question.h"
#include "draw2d.h"
#include "edit_history.h"
#include "enter_clicks.h"
#include "formula_mark.h"
#include "help/plot_description.h"
#include "io/text_length.h"
#include "number_marks.h"
#include "panel/edit_mark.h"
#include "panel/panel_layout.h"
#include "panel/radio_pair.h"
#include "run_command.h"
#include "spin_edit.h"
#include "string_grid.h"
#include "widget_help.h"

namespace aprox {

namespace {

using layout::ControlKind;
using layout::ControlLayout;

// Makes one control in its starting state. The layout entry gives texts, ranges and ticks, but a
// radio button's state comes from the session. The parent owns the result.
QWidget* CreateControl(const ControlLayout& entry, Session& session, QWidget* parent) {
  const QString text = QString::fromUtf8(entry.text);
  QWidget* control = nullptr;
  bool bold = true;
  switch (entry.kind) {
    case ControlKind::Label: control = new QLabel(text, parent); break;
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
    case ControlKind::Button: control = new QPushButton(text, parent); break;
    case ControlKind::StringGrid:
      control = new TStringGrid(session.Grid(), parent);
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
      const RadioState state = RadioStateOf(session.GetPanel(), entry.name);
      radio->setChecked(state.checked);
      // Just the tab bit is cleared, so Tab skips this button of the pair while the other ways to
      // focus it stay.
      if (!state.tabStop) radio->setFocusPolicy(Qt::FocusPolicy(radio->focusPolicy() & ~Qt::TabFocus));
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
  // With a laid-out width of 60, a caption of 72 pixels widens the label to 72 and one of 50
  // leaves it at 60; the height stays.
  const int needed = label->fontMetrics().horizontalAdvance(label->text().trimmed());
  if (needed > label->width()) label->resize(needed, label->height());
}

}  // namespace

TControl_Panel::TControl_Panel(Session& session, PanelHooks hooks, QWidget* parent)
    : QWidget(parent), session_(session), hooks_(std::move(hooks)) {
  setObjectName("Control_Panel");
  setWindowTitle(QString::fromUtf8(layout::kPanelCaption));
  setFont(PanelFont());
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  BuildControls();
  // Filled before BindControls, so these first values don't run through the handlers and back into
  // the session.
  ShowControls(AllControls());
  help::ApplyPanelHelp(this);
  // No handler is connected yet to mark the fields, so the starting texts are marked here.
  ShowNumberMarks();
  MarkFaultyFormula(Edit1);
  for (QPushButton* button : {Button1, Button2, Button3}) ClickOnEnter(button);
  ForgetUndoOnLeaving(this);
  resize(layout::kPanelClientWidth, layout::kPanelClientHeight);
  move(layout::kPanelLeft, layout::kPanelTop);

  BindControls();
  connect(Button3, &QPushButton::clicked, this, &TControl_Panel::Interpolation);
  connect(Button1, &QPushButton::clicked, this, &TControl_Panel::ClearImage);
  connect(Button2, &QPushButton::clicked, this, &TControl_Panel::Button2Click);

  // Show needs draw2D_, so the plot window must exist before the first event reaches a handler.
  SetDraw2D();
}

TControl_Panel::~TControl_Panel() {
  // The controls outlive this object's part of the destruction: no handler
  // may run on it any more.
  for (QObject* control : findChildren<QObject*>()) QObject::disconnect(control, nullptr, this, nullptr);
}

void TControl_Panel::BuildControls() {
  // Keyed by tab number, the map sorts the controls: numbers 3, 1, 2 met in layout order are
  // chained 1, 2, 3. Two controls with one number would leave just the later one in the chain.
  std::map<int, QWidget*> tabOrder;
  for (const ControlLayout& entry : layout::kPanelControls) {
    QWidget* control = CreateControl(entry, session_, this);
    if (entry.tab != layout::kNoTabStop) tabOrder[entry.tab] = control;
  }
  QWidget* previous = nullptr;
  for (const auto& [tab, control] : tabOrder) {
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }

  // Asks for the member's own type, so a name that belongs to another kind of control gives null
  // and trips the assertion in a debug build.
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
  for (const layout::LabelField& entry : layout::kLabelFields) {
    static_cast<QLabel*>(Control(entry.label))->setBuddy(Control(entry.field));
  }
}

// Every change of a control goes to the session at once, so that the
// session's panel is what the widgets show; the session steps a spin edit
// and pulls it into its range when it is left. The result window binds its
// own switches.
void TControl_Panel::BindControls() {
  for (const PanelControlEntry& entry : kPanelControlList) {
    QWidget* widget = Control(entry.name);
    // An entry whose control lives in another window has no child here, such as the residual
    // switch.
    if (!widget) continue;
    const PanelControl control = entry.control;
    switch (entry.kind) {
      case ControlKind::Edit:
        connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, this, [this, control](const QString& text) {
          session_.SetText(control, text.toStdString());
          // EditMark gets the whole panel, so a change here may alter the mark of another field.
          ShowNumberMarks();
        });
        break;
      case ControlKind::SpinEdit: {
        // Unlike an edit, a spin edit gets an answer: the session's outcome goes through Show,
        // which may write a changed text back into it.
        auto* spin = static_cast<TSpinEdit*>(widget);
        connect(spin, &TSpinEdit::Change, this,
                [this, spin, control] { Show(session_.SetText(control, spin->Text().toStdString()), this); });
        connect(spin, &TSpinEdit::StepWanted, this,
                [this, control](int steps) { Show(session_.StepSpin(control, steps), this); });
        connect(spin, &TSpinEdit::Left, this, [this, control] { Show(session_.LeaveSpin(control), this); });
        break;
      }
      case ControlKind::RadioButton:
      case ControlKind::CheckBox:
        // toggled also fires for the radio button that goes off, so the session hears of both
        // halves of the pair.
        connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::toggled, this,
                [this, control](bool on) { session_.SetCheck(control, on); });
        break;
      default: break;
    }
  }
}

QWidget* TControl_Panel::Control(std::string_view name) const {
  // A string_view need not end in a zero byte, so its length goes along. A name without a direct
  // child here gives null.
  return findChild<QWidget*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                             Qt::FindDirectChildrenOnly);
}

// Copies the named controls from the session to the widgets. Once the handlers are connected,
// setting a widget may send the session the value it already holds.
void TControl_Panel::ShowControls(const std::vector<PanelControl>& controls) {
  const Panel& panel = session_.GetPanel();
  for (const PanelControl control : controls) {
    const PanelControlEntry& entry = EntryOf(control);
    QWidget* widget = Control(entry.name);
    switch (entry.kind) {
      case ControlKind::Edit: {
        auto* edit = static_cast<QLineEdit*>(widget);
        const QString text = QString::fromStdString(*TextOf(panel, control));
        // setText clears the edit's own undo history and moves the cursor, so an equal text is
        // left alone while the user types.
        if (edit->text() != text) {
          edit->setText(text);
          edit->setCursorPosition(0);
        }
        break;
      }
      case ControlKind::SpinEdit: {
        auto* spin = static_cast<TSpinEdit*>(widget);
        const QString text = QString::fromStdString(*TextOf(panel, control));
        // The comparison also ends the round from Change through Show back to here.
        if (spin->Text() != text) spin->SetText(text);
        break;
      }
      case ControlKind::StringGrid: StringGrid1->Sync(); break;
      case ControlKind::RadioButton:
        // One changed radio entry stands for the pair: the button the session calls checked is
        // switched on, and the toolkit switches its sibling off.
        for (const ControlLayout& laid : layout::kPanelControls) {
          if (laid.kind == ControlKind::RadioButton && RadioStateOf(panel, laid.name).checked) {
            static_cast<QRadioButton*>(Control(laid.name))->setChecked(true);
          }
        }
        break;
      case ControlKind::CheckBox:
        if (widget) {
          static_cast<QCheckBox*>(widget)->setChecked(*CheckOf(panel, control));
        } else if (control == PanelControl::CheckResiduals) {
          hooks_.showResiduals(panel.drawResiduals);
        }
        break;
      default: break;
    }
  }
}

void TControl_Panel::ShowNumberMarks() {
  for (const PanelControlEntry& entry : kPanelControlList) {
    if (!entry.holdsNumber) continue;
    ShowMark(static_cast<QLineEdit*>(Control(entry.name)), EditMark(session_.GetPanel(), entry.control).note);
  }
}

// Each command of this class ends here. The surface comes first and the notices last, so a message
// appears once the windows already show the new state; parent is the window the message belongs
// to.
void TControl_Panel::Show(const Outcome& outcome, QWidget* parent) {
  draw2D_->ShowSurface();
  // After "Konstrukce" the plot's description tells what it drew, before
  // its help, as on the page.
  if (outcome.fitChanged || outcome.surfaceChanged) {
    draw2D_->Image1->setAccessibleDescription(
        QString::fromStdString(help::PlotDescription(session_.PictureDescription())));
  }
  ShowControls(outcome.changed);
  if (outcome.fitChanged) {
    help::ShowFitSummary(this, session_.FitSummary());
    hooks_.afterPress();
  }
  ShowNotices(parent, Notices(outcome));
}

void TControl_Panel::SetDraw2D() {
  draw2D_ = std::make_unique<TDraw2D>(session_.State().Image, session_.ImageRepaint());
  connect(draw2D_.get(), &TDraw2D::PointEntered, this, &TControl_Panel::SetPoint);
  draw2D_->ShowSurface();
  draw2D_->show();
}

PanelInputs TControl_Panel::GatherInputs() const { return aprox::GatherInputs(session_.GetPanel()); }

void TControl_Panel::Interpolation() {
  Show(RunCommand(*draw2D_, [this] { return session_.Construct(); }), this);
}

void TControl_Panel::ClearImage() {
  Show(RunCommand(*draw2D_, [this] { return session_.Clear(); }), this);
}

// The answer given, the program ends: the event loop stops without closing
// the windows, whose own close would ask again.
void TControl_Panel::Button2Click() {
  if (MayDiscardWork(session_, this)) QCoreApplication::exit(0);
}

void TControl_Panel::SetPoint(int column, int row) {
  // Messages about a click belong to the plot, where the click was made.
  Show(RunCommand(*draw2D_, [&] { return session_.Click(column, row); }), draw2D_.get());
}

void TControl_Panel::ChooseDegree(int degree, QWidget* parent) {
  // The caller names the window for the notices, such as the result window when a degree is chosen
  // there.
  Show(RunCommand(*draw2D_, [&] { return session_.ChooseDegree(degree); }), parent);
}

void TControl_Panel::UseFitAsFunction(QWidget* parent) {
  Show(RunCommand(*draw2D_, [this] { return session_.UseFitAsFunction(); }), parent);
}

// Undo and redo call the session directly, without RunCommand, and their outcome spreads through
// Show like a command's.
void TControl_Panel::Undo() { Show(session_.Undo(), this); }

void TControl_Panel::Redo() { Show(session_.Redo(), this); }

}  // namespace aprox
