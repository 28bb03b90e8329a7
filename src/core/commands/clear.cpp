#include "commands/commands.h"
#include "commands/graph_axes.h"

namespace aprox {

// The stored graph window is drawn with the mapping in force; neither the
// edits nor SetWindow are involved. The stored points stay and are
// overwritten by the next clicks; the clicked points are forgotten.
void ClearImage(ProgramState& state, SurfaceRepaint& repaint) {
  state.Image.FillImage(kWhite);
  repaint.Repaint();
  DrawGraphAxes(state, repaint);
  state.PointCount = 0;
  state.ClickedCount = 0;
}

}  // namespace aprox
