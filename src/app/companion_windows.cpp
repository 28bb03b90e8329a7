/*
 * Makes the result and help windows on first request, keeps them, and brings the same ones forward
 * on later requests. Shortcuts on the panel and the plot, and the swatch's double click, lead to
 * the two Show methods; the result window's signals go back out through actions_. ShowResiduals
 * and AfterPress pass news in, and do nothing before the result window exists.
 */
#include "companion_windows.h"

#include <QCheckBox>
#include <QShortcut>
#include <functional>

#include "colour_shape.h"
#include "help_window.h"
#include "result_window.h"
#include "window_places.h"

namespace aprox {

namespace {

// The window owns the shortcut; the connection ends when either the shortcut or context is
// destroyed.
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

TCompanionWindows::TCompanionWindows(QWidget& panel, QWidget& plot, TShape& swatch, Session& session,
                                     ResultActions actions)
    : plot_(plot), session_(session), actions_(std::move(actions)) {
  AddKeys(&panel);
  AddKeys(&plot);
  connect(&swatch, &TShape::DoubleClicked, this, &TCompanionWindows::ShowResultWindow);
}

TCompanionWindows::~TCompanionWindows() = default;

void TCompanionWindows::AddKeys(QWidget* window) {
  AddKey(window, Qt::Key_F1, this, [this] { ShowHelpWindow(); });
  AddKey(window, Qt::Key_F2, this, [this] { ShowResultWindow(); });
}

void TCompanionWindows::ShowResultWindow() {
  if (!result_) {
    result_ = std::make_unique<TResultWindow>(session_);
    // A shortcut works in its own window, so a new window needs keys of its own.
    AddKeys(result_.get());
    connect(result_.get(), &TResultWindow::UseAsFunction, this, [this] { actions_.useAsFunction(); });
    connect(result_.get(), &TResultWindow::ChooseDegree, this, [this](int degree) { actions_.chooseDegree(degree); });
    PlaceBeside(*result_, plot_);
  }
  Raise(result_.get());
}

void TCompanionWindows::ShowHelpWindow() {
  if (!help_) {
    help_ = std::make_unique<THelpWindow>();
    AddKey(help_.get(), Qt::Key_F2, this, [this] { ShowResultWindow(); });
    // Beside the plot, as the result is: beside the panel it would cover
    // the panel's buttons on a screen too narrow for both.
    PlaceBeside(*help_, plot_);
  }
  Raise(help_.get());
}

void TCompanionWindows::ShowResiduals(bool on) {
  if (result_) result_->CheckResiduals->setChecked(on);
}

void TCompanionWindows::AfterPress() {
  // Once made, the window stays in result_ even when hidden, so visibility is tested too.
  if (result_ && result_->isVisible()) result_->Refresh();
}

}  // namespace aprox
