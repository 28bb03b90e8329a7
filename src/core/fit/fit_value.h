// The value of the fitted polynomial at one x, computed as the least-squares
// layer samples its curve, so that every number shown for a fit agrees with
// the blue curve to the last bit.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "base/arith_fault.h"
#include "base/real.h"
#include "fit/least_squares.h"

namespace aprox {

// P(x) = sum over j = 0..m of FitCoeffs[m - j] * x^j, summed from the
// constant term upward: x^j as a running product in extended precision
// (rounding exactly as IntPowerExt(x, j) does), each term and its sum in
// extended precision and the sum rounded to a 64-bit real after every term.
// A value beyond the range of a 64-bit real is an overflow. Inline, since the
// layer runs it for every sample.
inline double FitValue(const LeastSquares& fit, double x) {
  const std::int32_t m = std::clamp(fit.FitDegree, 0, kMaxDegree);
  const Ext xe = x;
  Ext power = 1;
  double y = 0;
  for (std::int32_t j = 0; j <= m; ++j) {
    if (j > 0) power = Checked(power * xe);
    y = ToReal64(Checked(Checked(power * fit.FitCoeffs[m - j]) + y));
  }
  return y;
}

inline constexpr std::int32_t kFitSamples = 201;

// The x values the curve is drawn at: 201 across <x1; x2>, the first at x1,
// each further one the previous plus the step (x2 - x1) / 200, every sum
// rounded to a 64-bit real, so the last one meets x2 only up to that
// rounding.
struct FitSamples {
  double step = 0;
  std::array<double, kFitSamples> x{};
};
FitSamples FitSampleXs(double x1, double x2);

// The same value, or nothing when it lies beyond the range of a 64-bit real.
std::optional<double> FitValueInRange(const LeastSquares& fit, double x);

}  // namespace aprox
