#include "companion_windows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QShortcut>
#include <functional>
#include <optional>

#include "colour_shape.h"
#include "commands/fit_result.h"
#include "control_panel.h"
#include "draw2d.h"
#include "help_window.h"
#include "result_window.h"
#include "run_command.h"
#include "window_places.h"

namespace aprox {

namespace {

void AddKey(QWidget* window, Qt::Key key, QObject* context, const std::function<void()>& action) {
  auto* shortcut = new QShortcut(QKeySequence(key), window);
  QObject::connect(shortcut, &QShortcut::activated, context, action);
}

void Raise(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

TCompanionWindows::TCompanionWindows(TControl_Panel& panel, ProgramState& state)
    : panel_(panel), state_(state) {
  AddKeys(&panel);
  AddKeys(&panel.Draw2D());
  connect(panel.Shape3, &TShape::DoubleClicked, this, &TCompanionWindows::ShowResultWindow);
}

TCompanionWindows::~TCompanionWindows() = default;

void TCompanionWindows::AddKeys(QWidget* window) {
  AddKey(window, Qt::Key_F1, this, [this] { ShowHelpWindow(); });
  AddKey(window, Qt::Key_F2, this, [this] { ShowResultWindow(); });
}

void TCompanionWindows::ShowResultWindow() {
  if (!result_) {
    result_ = std::make_unique<TResultWindow>(state_);
    AddKeys(result_.get());
    connect(result_.get(), &TResultWindow::UseAsFunction, this, &TCompanionWindows::UseFitAsFunction);
    PlaceBeside(*result_, panel_.Draw2D());
  }
  Raise(result_.get());
}

void TCompanionWindows::ShowHelpWindow() {
  if (!help_) {
    help_ = std::make_unique<THelpWindow>();
    AddKey(help_.get(), Qt::Key_F2, this, [this] { ShowResultWindow(); });
    // Beside the plot, as the result is: beside the panel it would cover
    // the panel's buttons on a screen too narrow for both.
    PlaceBeside(*help_, panel_.Draw2D());
  }
  Raise(help_.get());
}

void TCompanionWindows::AddInputs(PanelInputs& inputs) const { inputs.DrawResiduals = result_ && result_->DrawResiduals(); }

void TCompanionWindows::AfterPress() {
  if (result_ && result_->isVisible()) result_->Refresh();
}

void TCompanionWindows::UseFitAsFunction() {
  std::optional<FunctionTexts> texts;
  RunCommand(result_.get(), panel_.Draw2D(), [&] { texts = FitAsFunction(state_); });
  if (!texts) return;
  panel_.Edit1->setText(QString::fromStdString(texts->formula));
  panel_.EditDX1->setText(QString::fromStdString(texts->domainFrom));
  panel_.EditDX2->setText(QString::fromStdString(texts->domainTo));
  panel_.CheckBox2->setChecked(texts->CheckBox2);
}

}  // namespace aprox
