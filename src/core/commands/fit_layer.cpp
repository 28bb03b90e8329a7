#include <algorithm>

#include "base/arith_fault.h"
#include "commands/layers.h"
#include "draw/markers.h"
#include "fit/fit_report.h"
#include "fit/fit_value.h"
#include "fit/least_squares.h"

namespace aprox {

// 201 samples across the graph window, whatever the range of the points, at
// FitSampleXs; their values are FitValue's. The record keeps the points
// with their texts before the equations are built, so that a fit whose
// equations overflow still has its exact solution.
void DrawFitLayer(ProgramState& state, SurfaceRepaint& repaint, const PanelInputs& inputs) {
  if (!inputs.mouseMode) state.PointCount = state.ClickedCount = TablePointCount(inputs);

  LeastSquares ls;
  ls.FitDegree = FitDegreeOf(inputs);
  if (!state.LastFit) state.LastFit.emplace();
  FitRecord& record = *state.LastFit;
  record.built = ls;
  record.solved = ls;
  record.solverGaveUp = false;
  record.overflowed = true;
  record.pointCount = state.PointCount;
  const std::int32_t used = std::clamp(state.PointCount, 0, kBufferSize);
  std::copy_n(state.Points.begin(), used, record.points.begin());
  record.texts.clear();
  if (!inputs.mouseMode) {
    for (std::int32_t i = 0; i < used; ++i) {
      const bool held = static_cast<std::size_t>(i) < inputs.table.size();
      record.texts.push_back(
          held ? PointTexts{inputs.table[static_cast<std::size_t>(i)].x, inputs.table[static_cast<std::size_t>(i)].y}
               : PointTexts{});
    }
  }
  state.FitDrawnByLastPress = true;
  BuildNormalEquations(ls, state.Points, state.PointCount);
  record.built = ls;
  record.solverGaveUp = !SolveGauss(ls);
  record.solved = ls;
  record.overflowed = false;

  PointBuffer& curve = state.CurveBuf;
  const FitSamples samples = FitSampleXs(state.GraphX1, state.GraphX2);
  state.SampleStep = samples.step;
  for (std::size_t i = 0; i < kFitSamples; ++i) curve[i].x = samples.x[i];
  for (std::size_t i = 0; i < kFitSamples; ++i) curve[i].y = 0;
  for (std::size_t i = 0; i < kFitSamples; ++i) curve[i].y = FitValue(ls, curve[i].x);

  DrawPolyline(state.Image, state.Map, curve, kFitSamples, state.FitColor);
  repaint.Repaint();
  state.PointCount = 0;
  // The points the picture shows stay the clicked ones in mouse mode; the
  // table's are no clicked points.
  if (!inputs.mouseMode) state.ClickedCount = 0;
}

}  // namespace aprox
