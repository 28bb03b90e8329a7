// A command in progress: while it runs, the plot window shows what the
// surface holds at the pace of a RepaintPacer, and a wait cursor lies over
// both windows once it has run 100 ms.
#pragma once

#include "draw/repaint_pacer.h"

namespace aprox {

class TDraw2D;

class CommandProgress {
 public:
  // Hooks into the plot's repaint for the lifetime of this object. At its
  // end a repaint is due again if one was shown meanwhile, so that the
  // command's end is shown as it would have been without this.
  explicit CommandProgress(TDraw2D& plot);
  ~CommandProgress();
  CommandProgress(const CommandProgress&) = delete;
  CommandProgress& operator=(const CommandProgress&) = delete;

 private:
  static void Pause(void* self);

  TDraw2D& plot_;
  RepaintPacer pacer_;
  bool shown_ = false;
  bool waiting_ = false;
};

}  // namespace aprox
