#include "fit/least_squares.h"

#include <algorithm>
#include <cmath>

#include "base/arith_fault.h"
#include "base/ext_math.h"

namespace aprox {
namespace {

// The threshold below which a pivot is replaced: the extended real nearest
// to 1e-8.
constexpr Ext kSmallPivot = 1e-8L;

std::int32_t BoundedDegree(std::int32_t degree) { return std::clamp(degree, 0, kMaxDegree); }

}  // namespace

Ext IntPowerExt(double x, std::int32_t n) {
  Ext r = 1;
  const std::int64_t times = n < 0 ? -static_cast<std::int64_t>(n) : n;
  for (std::int64_t i = 0; i < times; ++i) r = Checked(r * static_cast<Ext>(x));
  if (n < 0) r = Quotient(1, r);
  return r;
}

// A[p][q] = sum of x^(2m-p-q), b[p] = sum of x^(m-p) * y over the points,
// each sum built from 0 in point order. A[p][q] depends only on p + q, so
// each power sum is built once and entered wherever it belongs; the powers of
// one point come from one running product, which rounds exactly as
// IntPowerExt's repeated multiplication does.
void BuildNormalEquations(LeastSquares& ls, const PointBuffer& points, std::int32_t count) {
  const std::int32_t m = ls.FitDegree = BoundedDegree(ls.FitDegree);
  const std::int32_t n = std::clamp(count, 0, kBufferSize);

  Ext powerSums[2 * kMaxDegree + 1] = {};
  Ext momentSums[kMaxDegree + 1] = {};
  for (std::int32_t k = 0; k < n; ++k) {
    const Ext x = points[k].x;
    const Ext y = points[k].y;
    Ext power = 1;
    for (std::int32_t e = 0; e <= 2 * m; ++e) {
      if (e > 0) power = Checked(power * x);
      powerSums[e] = Checked(powerSums[e] + power);
      if (e <= m) momentSums[e] = Checked(momentSums[e] + Checked(power * y));
    }
  }

  for (std::int32_t p = 0; p <= m; ++p) {
    for (std::int32_t q = 0; q <= m; ++q) ls.NormalMatrix[p][q] = powerSums[2 * m - p - q];
    ls.NormalRhs[p] = momentSums[m - p];
    ls.FitCoeffs[p] = 0;
  }
}

// Forward elimination; a pivot of magnitude below 1e-8 is exchanged with the
// first row below whose entry in the pivot column is not exactly 0 (not the
// largest one). Then back substitution. Gives up, leaving FitCoeffs as they
// are (zero after BuildNormalEquations), when a column has no usable pivot or
// the last diagonal entry is exactly 0.
bool SolveGauss(LeastSquares& ls) {
  const std::int32_t m = ls.FitDegree = BoundedDegree(ls.FitDegree);
  auto& a = ls.NormalMatrix;
  auto& b = ls.NormalRhs;
  auto& c = ls.FitCoeffs;

  for (std::int32_t k = 0; k < m; ++k) {
    if (Abs(a[k][k]) < kSmallPivot) {
      std::int32_t r = k + 1;
      while (r < m && a[r][k] == 0) ++r;
      if (a[r][k] == 0) return false;
      for (std::int32_t j = k; j <= m; ++j) std::swap(a[k][j], a[r][j]);
      std::swap(b[k], b[r]);
    }
    for (std::int32_t i = k + 1; i <= m; ++i) {
      const Ext f = Quotient(a[i][k], a[k][k]);
      for (std::int32_t j = k; j <= m; ++j) a[i][j] = Checked(a[i][j] - Checked(f * a[k][j]));
      b[i] = Checked(b[i] - Checked(f * b[k]));
    }
  }

  if (a[m][m] == 0) return false;
  for (std::int32_t i = 0; i <= m; ++i) c[i] = 0;
  c[m] = Quotient(b[m], a[m][m]);
  for (std::int32_t i = m - 1; i >= 0; --i) {
    for (std::int32_t j = i + 1; j <= m; ++j) c[i] = Checked(c[i] + Checked(a[i][j] * c[j]));
    c[i] = Quotient(Checked(b[i] - c[i]), a[i][i]);
  }
  return true;
}

}  // namespace aprox
