#include "fit/fit_value.h"

namespace aprox {

std::optional<double> FitValueInRange(const LeastSquares& fit, double x) {
  try {
    return FitValue(fit, x);
  } catch (const ArithmeticFault&) {
    return std::nullopt;
  }
}

}  // namespace aprox
