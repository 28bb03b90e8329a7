#include "base/arith_fault.h"
#include "base/text_to_real.h"
#include "commands/layers.h"
#include "draw/markers.h"
#include "formula/formula.h"

namespace aprox {
namespace {

constexpr Ext kFunctionIntervals = 200;

}  // namespace

// Samples from dx1 by accumulated steps of (dx2 - dx1) / 200 while x <= dx2:
// 200 or 201 of them, the first always at dx1. The formula text is evaluated
// anew for every sample. Sampling also ends when a step no longer moves x
// (an empty domain, or a step below the rounding of x) and when CurveBuf is
// full. On a formula error nothing of the layer is drawn.
FunctionLayer::FunctionLayer(ProgramState& state, SurfaceRepaint& repaint, const PanelInputs& inputs)
    : state_(state), repaint_(repaint), inputs_(inputs) {
  const double dx1 = TextToReal(inputs.domainFrom);
  dx2_ = TextToReal(inputs.domainTo);
  state.Vars.VarX = dx1;
  state.SampleStep = ToReal64((static_cast<Ext>(dx2_) - static_cast<Ext>(dx1)) / kFunctionIntervals);
}

bool FunctionLayer::Step() {
  FormulaVars& vars = state_.Vars;
  TPoint3& sample = state_.CurveBuf[static_cast<std::size_t>(count_)];
  sample.x = vars.VarX;
  sample.y = EvaluateFormula(inputs_.formula, error_, vars);
  if (!error_.empty()) return true;
  repaint_.PausePoint();  // a formula can take milliseconds per sample
  const double next = ToReal64(static_cast<Ext>(vars.VarX) + static_cast<Ext>(state_.SampleStep));
  const bool advanced = next != vars.VarX;
  vars.VarX = next;
  ++count_;
  if (advanced && count_ < kBufferSize && vars.VarX <= dx2_) return false;

  DrawPolyline(state_.Image, state_.Map, state_.CurveBuf, static_cast<std::uint16_t>(count_), kFunctionColor);
  return true;
}

}  // namespace aprox
