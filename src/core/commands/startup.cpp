#include "base/text_to_real.h"
#include "commands/commands.h"
#include "commands/graph_axes.h"
#include "commands/startup_inputs.h"

namespace aprox {

// The graph window is the one the panel's window edits show at start.
void SetDraw2D(ProgramState& state, SurfaceRepaint& repaint) {
  state.Image.SetImageSize(kImageSize, kImageSize);
  state.Image.FillImage(kWhite);
  repaint.Repaint();
  state.GraphX1 = TextToReal(startup::kWindowX1);
  state.GraphX2 = TextToReal(startup::kWindowX2);
  state.GraphY1 = TextToReal(startup::kWindowY1);
  state.GraphY2 = TextToReal(startup::kWindowY2);
  state.Map.SetWindow(state.Image.Width(), state.Image.Height(), state.GraphX1, state.GraphX2, state.GraphY1,
                      state.GraphY2);
  DrawGraphAxes(state, repaint);
  state.PointCount = 0;
  state.FitColor = kFitColor;
}

}  // namespace aprox
