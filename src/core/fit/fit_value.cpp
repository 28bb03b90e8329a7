/*
 * Lays out the x values of the curve and evaluates the polynomial with overflow turned into an
 * empty result.
 */
#include "fit/fit_value.h"

namespace aprox {

FitSamples FitSampleXs(double x1, double x2) {
  FitSamples samples;
  samples.x[0] = x1;
  samples.step = ToReal64((static_cast<Ext>(x2) - static_cast<Ext>(x1)) / (kFitSamples - 1));
  for (std::size_t i = 1; i < kFitSamples; ++i) {
    samples.x[i] = ToReal64(static_cast<Ext>(samples.x[i - 1]) + static_cast<Ext>(samples.step));
  }
  return samples;
}

std::optional<double> FitValueInRange(const LeastSquares& fit, double x) {
  try {
    return FitValue(fit, x);
  } catch (const ArithmeticFault&) {
    // An overflow in an intermediate power or term ends here too.
    return std::nullopt;
  }
}

}  // namespace aprox
