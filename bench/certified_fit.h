// The hardest fit the panel allows for the exact report: 15 points with
// full 53-bit x values (the first 15 of a certified degree-10 regression
// data set) at degree 10, so ten exact systems with their inverses.
#pragma once

#include "exact/exact_report.h"
#include "fit/fit_report.h"
#include "fit/least_squares.h"

namespace aprox::bench {

inline FitRecord CertifiedFit() {
  const double xs[] = {-6.860120914, -4.324130045, -4.358625055, -4.358426747, -6.955852379,
                       -6.661145254, -6.355462942, -6.118102026, -7.115148017, -6.815308569,
                       -6.519993057, -6.204119983, -5.853871964, -6.109523091, -5.79832982};
  const double ys[] = {0.8116, 0.9072, 0.9052, 0.9039, 0.8053, 0.8377, 0.8667, 0.8809,
                       0.7975, 0.8162, 0.8515, 0.8766, 0.8885, 0.8859, 0.8959};
  FitRecord fit;
  fit.pointCount = 15;
  for (int i = 0; i < 15; ++i) fit.points[static_cast<std::size_t>(i)] = {xs[i], ys[i], 0};
  fit.built.FitDegree = 10;
  BuildNormalEquations(fit.built, fit.points, fit.pointCount);
  fit.solved = fit.built;
  fit.solverGaveUp = !SolveGauss(fit.solved);
  return fit;
}

// The graph window around those points, and f(x) at them.
inline constexpr exact::PlotWindow kCertifiedWindow{-9, -3, 0.7, 1};

}  // namespace aprox::bench
