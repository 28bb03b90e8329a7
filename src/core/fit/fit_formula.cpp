/*
 * Writes a fitted polynomial as formula text, going through its coefficients from the highest
 * power down.
 */
#include "fit/fit_formula.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/arith_fault.h"
#include "base/real_text.h"

namespace aprox {

std::string FitFormula(const LeastSquares& fit) {
  const std::int32_t m = std::clamp(fit.FitDegree, 0, kMaxDegree);
  std::string formula;
  for (std::int32_t q = 0; q <= m; ++q) {
    const double c = ToReal64(fit.FitCoeffs[q]);
    if (c == 0) continue;
    // The sign comes from here and the digits from the magnitude below: -2, 0, 3 at degree 2 gives
    // "-2*x^2+3".
    if (c < 0) {
      formula += '-';
    } else if (!formula.empty()) {
      formula += '+';
    }
    formula += FixedText(std::fabs(c));
    const std::int32_t power = m - q;
    if (power >= 1) formula += "*x";
    if (power >= 2) {
      formula += '^';
      formula += std::to_string(power);
    }
  }
  return formula.empty() ? "0" : formula;
}

}  // namespace aprox
