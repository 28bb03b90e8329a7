#include "base/text_to_real.h"
#include "commands/commands.h"
#include "commands/construct_press.h"
#include "commands/graph_axes.h"
#include "commands/layers.h"
#include "draw/markers.h"

namespace aprox {
namespace {

// Points 0..n-1 from the table, x before y, each as it is read; a cell that
// the table does not hold reads as an empty text.
void ReadTable(ProgramState& state, const PanelInputs& inputs, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) {
    TPoint3& point = state.Points[static_cast<std::size_t>(i)];
    const bool held = static_cast<std::size_t>(i) < inputs.table.size();
    point.x = held ? TextToReal(inputs.table[static_cast<std::size_t>(i)].x) : 0;
    point.y = held ? TextToReal(inputs.table[static_cast<std::size_t>(i)].y) : 0;
  }
}

}  // namespace

// Every input is read anew and the picture redrawn from nothing: the axes of
// the graph window, then the ticked layers in a fixed order (points, fitted
// polynomial with its residuals when asked for, function). The graph window
// is stored bound by bound, so a fault in a later edit leaves the earlier
// bounds set.
ConstructPress::ConstructPress(ProgramState& state, SurfaceRepaint& repaint, const PanelInputs& inputs) {
  state.FitDrawnByLastPress = false;
  state.ClickedCount = state.PointCount;
  state.Image.FillImage(kWhite);
  repaint.Repaint();
  state.GraphX1 = TextToReal(inputs.windowX1);
  state.GraphX2 = TextToReal(inputs.windowX2);
  state.GraphY1 = TextToReal(inputs.windowY1);
  state.GraphY2 = TextToReal(inputs.windowY2);
  state.Map.SetWindow(state.Image.Width(), state.Image.Height(), state.GraphX1, state.GraphX2, state.GraphY1,
                      state.GraphY2);
  DrawGraphAxes(state, repaint);

  std::int32_t n = 0;
  if (inputs.mouseMode) {
    n = std::clamp(state.PointCount, 0, kBufferSize);
    if (FitDegreeOf(inputs) + 1 > n) {
      state.PointCount = state.ClickedCount = 0;
      message_ = kTooFewPoints;
      return;
    }
  } else {
    n = TablePointCount(inputs);
    ReadTable(state, inputs, n);
  }

  if (inputs.drawPoints) {
    for (std::int32_t i = 0; i < n; ++i) {
      DrawCross(state.Image, repaint, state.Map, state.Points[static_cast<std::size_t>(i)], 10, kTableMarkerColor);
    }
  }
  if (inputs.drawFit) {
    DrawFitLayer(state, repaint, inputs);
    if (inputs.drawResiduals) DrawResidualLayer(state, repaint);
    if (inputs.drawExact) DrawExactLayer(state, repaint);
  }
  if (inputs.drawFunction) {
    function_.emplace(state, repaint, inputs);
    done_ = false;
  }
}

void ConstructPress::Step() {
  if (done_) return;
  done_ = function_->Step();
  if (done_) message_ = function_->Error();
}

std::string Interpolation(ProgramState& state, SurfaceRepaint& repaint, const PanelInputs& inputs) {
  ConstructPress press(state, repaint, inputs);
  while (!press.Done()) press.Step();
  return press.Message();
}

}  // namespace aprox
