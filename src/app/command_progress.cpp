#include "command_progress.h"

#include <QGuiApplication>

#include "draw2d.h"

namespace aprox {

CommandProgress::CommandProgress(TDraw2D& plot) : plot_(plot) {
  plot_.ImageRepaint().SetPauseHook(&CommandProgress::Pause, this);
}

CommandProgress::~CommandProgress() {
  SurfaceRepaint& repaint = plot_.ImageRepaint();
  repaint.SetPauseHook(nullptr, nullptr);
  // The command was asked to show its picture: whatever it drew after the
  // last showing is shown at its end.
  if (shown_) repaint.Repaint();
  if (waiting_) QGuiApplication::restoreOverrideCursor();
}

void CommandProgress::Pause(void* self) {
  auto& progress = *static_cast<CommandProgress*>(self);
  const RepaintPacer::Step step = progress.pacer_.Pause(progress.plot_.ImageRepaint().RepaintDue());
  if (step.startWaiting) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    progress.waiting_ = true;
  }
  if (step.show) {
    progress.plot_.ShowSurface();
    progress.shown_ = true;
  }
}

}  // namespace aprox
