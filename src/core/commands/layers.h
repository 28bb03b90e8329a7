// The two curve layers of "Konstrukce", and how they read the spin edits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "commands/panel_inputs.h"
#include "commands/program_state.h"
#include "draw/surface_repaint.h"
#include "fit/least_squares.h"

namespace aprox {

// The spin edits' values as the commands use them. A spin value is its text
// read as a whole number and is pulled into range only when the field loses
// the focus, so it is bounded here to what the arrays can hold.
inline std::int32_t TablePointCount(const PanelInputs& inputs) { return std::clamp(inputs.pointCount, 0, kBufferSize); }
inline std::int32_t FitDegreeOf(const PanelInputs& inputs) { return std::clamp(inputs.degree, 0, kMaxDegree); }

// The least-squares polynomial of the points sampled across the graph
// window, in FitColor; the surface is repainted and PointCount is 0 after it.
void DrawFitLayer(ProgramState& state, SurfaceRepaint& repaint, const PanelInputs& inputs);

// After the least-squares layer: for each point of the last fit a vertical
// segment in kResidualColor from the point to the polynomial, the residual
// the method minimises. A segment whose column is off the surface is left
// out; one that leaves the surface at the top or the bottom is cut at that
// edge, so that it still shows which way the polynomial lies. A point where
// the polynomial's value is beyond the range of a 64-bit real gets no
// segment. Asks for a repaint.
void DrawResidualLayer(ProgramState& state, SurfaceRepaint& repaint);

// The typed function sampled over D(f), in red, one sample at a time: a
// slow formula takes long enough per sample for a front end to want a say
// between them, and each sample passes the repaint's pause point. The layer
// works on the state, the repaint and the inputs it was made with; they must
// outlive it.
class FunctionLayer {
 public:
  // Sets the first sample's x and the step; evaluates nothing yet.
  FunctionLayer(ProgramState& state, SurfaceRepaint& repaint, const PanelInputs& inputs);

  // Evaluates the next sample; after the last one draws the curve. Returns
  // true when the layer is done, drawn or ended by the formula's error.
  bool Step();
  // The formula's error text, or an empty text while there is none.
  const std::string& Error() const { return error_; }

 private:
  ProgramState& state_;
  SurfaceRepaint& repaint_;
  const PanelInputs& inputs_;
  double dx2_ = 0;
  std::int32_t count_ = 0;
  std::string error_;
};

// After the least-squares layer: the exact least-squares polynomial of the
// last fit's points (exact/exact_fit.h) at the same 201 x values, in
// kExactColor; nothing when the points do not determine it. A value that
// lies off the surface is drawn as one far beyond its edge, so that no
// segment reaches it. Asks for a repaint.
void DrawExactLayer(ProgramState& state, SurfaceRepaint& repaint);

}  // namespace aprox
