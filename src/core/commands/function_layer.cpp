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
std::string DrawFunctionLayer(ProgramState& state, const PanelInputs& inputs) {
  const double dx1 = TextToReal(inputs.EditDX1);
  const double dx2 = TextToReal(inputs.EditDX2);
  FormulaVars& vars = state.Vars;
  vars.VarX = dx1;
  state.SampleStep = ToReal64((static_cast<Ext>(dx2) - static_cast<Ext>(dx1)) / kFunctionIntervals);

  std::int32_t count = 0;
  bool advanced = true;
  do {
    TPoint3& sample = state.CurveBuf[static_cast<std::size_t>(count)];
    sample.x = vars.VarX;
    std::string error;
    sample.y = EvaluateFormula(inputs.Edit1, error, vars);
    if (!error.empty()) return error;
    state.Image.PausePoint();  // a formula can take milliseconds per sample
    const double next = ToReal64(static_cast<Ext>(vars.VarX) + static_cast<Ext>(state.SampleStep));
    advanced = next != vars.VarX;
    vars.VarX = next;
    ++count;
  } while (advanced && count < kBufferSize && vars.VarX <= dx2);

  DrawPolyline(state.Image, state.Map, state.CurveBuf, static_cast<std::uint16_t>(count), kFunctionColor);
  return {};
}

}  // namespace aprox
