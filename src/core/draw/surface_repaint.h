// What the shell is asked to show of the drawing surface, kept beside it:
// whether a repaint is due, and the hook by which a long computation lets
// the shell show the surface before its command has ended. The surface
// itself is a plain image (draw/surface.h).
#pragma once

namespace aprox {

class SurfaceRepaint {
 public:
  // Asks the shell to show the surface's current content. Operations that
  // must be seen at once (a fill, a marker) call it; the shell repaints when
  // the command returns and then clears the request.
  void Repaint() { repaint_due_ = true; }
  bool RepaintDue() const { return repaint_due_; }
  void RepaintDone() { repaint_due_ = false; }

  // A long computation passes PausePoint now and then; the shell may hook
  // itself in there to show the surface before the command has ended (it
  // decides by RepaintDue). Without a hook a pause point costs a test.
  using PauseHook = void (*)(void* context);
  void SetPauseHook(PauseHook hook, void* context) {
    pause_hook_ = hook;
    pause_context_ = context;
  }
  void PausePoint() {
    if (pause_hook_ != nullptr) pause_hook_(pause_context_);
  }

 private:
  bool repaint_due_ = false;
  PauseHook pause_hook_ = nullptr;
  void* pause_context_ = nullptr;
};

}  // namespace aprox
