// Least squares: the normal equations and their Gaussian solution, all in
// extended precision.
#pragma once

#include <cstdint>

#include "base/panel_limits.h"
#include "base/real.h"

namespace aprox {

// The working set of one least-squares layer. Index 0 belongs to the highest
// power x^m and index m to the constant term:
// P(x) = sum over q = 0..m of FitCoeffs[q] * x^(m-q).
struct LeastSquares {
  std::int32_t FitDegree = 0;
  Ext NormalMatrix[kMaxDegree + 1][kMaxDegree + 1] = {};
  Ext NormalRhs[kMaxDegree + 1] = {};
  Ext FitCoeffs[kMaxDegree + 1] = {};
};

Ext IntPowerExt(double x, std::int32_t n);

// Sums of powers over points 0..count-1; FitCoeffs := 0.
void BuildNormalEquations(LeastSquares& ls, const PointBuffer& points, std::int32_t count);

// Elimination with a row exchange for a pivot below 1e-8, then back
// substitution. Returns false when it gives up, leaving FitCoeffs zero; the
// layer draws that zero polynomial all the same.
bool SolveGauss(LeastSquares& ls);

}  // namespace aprox
