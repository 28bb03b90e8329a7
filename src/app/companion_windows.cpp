#include "companion_windows.h"

#include <QCheckBox>
#include <QShortcut>
#include <functional>

#include "colour_shape.h"
#include "control_panel.h"
#include "draw2d.h"
#include "help_window.h"
#include "result_window.h"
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

TCompanionWindows::TCompanionWindows(TControl_Panel& panel, Session& session) : panel_(panel), session_(session) {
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
    result_ = std::make_unique<TResultWindow>(session_);
    AddKeys(result_.get());
    connect(result_.get(), &TResultWindow::UseAsFunction, &panel_, &TControl_Panel::UseFitAsFunction);
    connect(result_.get(), &TResultWindow::ChooseDegree, &panel_, &TControl_Panel::ChooseDegree);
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

void TCompanionWindows::ShowResiduals(bool on) {
  if (result_) result_->CheckResiduals->setChecked(on);
}

void TCompanionWindows::AfterPress() {
  if (result_ && result_->isVisible()) result_->Refresh();
}

}  // namespace aprox
