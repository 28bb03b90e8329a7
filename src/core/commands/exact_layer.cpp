/*
 * Draws the last recorded fit's polynomial from exactly solved fractions, turning each value into
 * a double only for plotting. It reads LastFit, so DrawFitLayer must have filled it first; the
 * record's overflow and solver flags are not consulted.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "commands/layers.h"
#include "draw/markers.h"
#include "exact/exact_fit.h"
#include "fit/fit_value.h"

namespace aprox {

void DrawExactLayer(ProgramState& state, SurfaceRepaint& repaint) {
  if (!state.LastFit) return;
  const FitRecord& fit = *state.LastFit;
  const int degree = std::clamp(fit.solved.FitDegree, 0, kMaxDegree);
  const exact::ScaledPoints scaled = exact::ScalePoints(exact::ExactPoints(fit));
  const std::vector<exact::ExactSolution> solutions = exact::SolveExactDegrees(scaled, degree);
  // Solutions are indexed by degree, so degree 3 needs four; with fewer, nothing is drawn.
  if (static_cast<int>(solutions.size()) <= degree) return;
  std::vector<exact::Fraction> coefficients;
  for (int p = 0; p <= degree; ++p) {
    coefficients.push_back(exact::Coefficient(solutions[static_cast<std::size_t>(degree)], scaled, p));
  }
  // Far enough beyond the window that a segment to it never shows.
  const double height = std::abs(state.GraphY2 - state.GraphY1);
  // A window from -1 to 6 has height 7 and gives limits of -29 and 34.
  const double low = std::min(state.GraphY1, state.GraphY2) - 4 * height;
  const double high = std::max(state.GraphY1, state.GraphY2) + 4 * height;
  if (!std::isfinite(low) || !std::isfinite(high)) return;
  const FitSamples samples = FitSampleXs(state.GraphX1, state.GraphX2);
  PointBuffer curve{};
  for (std::size_t i = 0; i < kFitSamples; ++i) {
    const double y = exact::ToDouble(exact::ExactValueAt(coefficients, samples.x[i]));
    // NaN is caught first because std::clamp would pass it through.
    curve[i] = {samples.x[i], std::isnan(y) ? high : std::clamp(y, low, high), 0};
  }
  DrawPolyline(state.Image, state.Map, curve, kFitSamples, kExactColor);
  repaint.Repaint();
}

}  // namespace aprox
