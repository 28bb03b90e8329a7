#include "fit/fit_table.h"

#include <algorithm>

#include "fit/exact_number.h"
#include "fit/fit_value.h"

namespace aprox {
namespace {

// The sums of the drawn polynomial, exactly, in integers over common
// denominators: with x = X / D, y = Y / E and the coefficients C_p / 2^s,
// P(x) = N / (2^s D^m) with N = sum C_p X^p D^(m-p), and every residual is
// R / Q with R = Y 2^s D^m - E N and Q = E 2^s D^m.
void AddExactSums(FitTable& table, const FitRecord& fit) {
  using namespace exact;
  const ScaledPoints points = ScalePoints(ExactPoints(fit));
  if (points.X.empty()) return;
  const std::int32_t m = table.report.degree;
  std::vector<Fraction> coefficients;
  unsigned s = 0;
  for (std::int32_t p = 0; p <= m; ++p) {
    coefficients.push_back(ExactValue(fit.solved.FitCoeffs[m - p]));
    s = std::max(s, static_cast<unsigned>(msb(coefficients.back().den)));
  }
  std::vector<Integer> scalePowers{1};  // D^k
  while (static_cast<std::int32_t>(scalePowers.size()) <= m) scalePowers.push_back(scalePowers.back() * points.xScale);
  const Integer top = scalePowers.back() << s;  // 2^s D^m
  Integer squares = 0;
  Integer sumY = 0;
  Integer sumY2 = 0;
  for (std::size_t i = 0; i < points.X.size(); ++i) {
    Integer n = 0;
    for (std::int32_t p = m; p >= 0; --p) {
      const Fraction& c = coefficients[static_cast<std::size_t>(p)];
      n *= points.X[i];
      n += (c.num << (s - msb(c.den))) * scalePowers[static_cast<std::size_t>(m - p)];
    }
    const Integer residual = points.Y[i] * top - points.yScale * n;
    squares += residual * residual;
    sumY += points.Y[i];
    sumY2 += points.Y[i] * points.Y[i];
  }
  const Integer count = points.X.size();
  const Integer q = points.yScale * top;
  const Integer q2 = q * q;
  table.residualSquares = RatioToDouble(squares, q2);
  table.rootMeanSquare = SqrtRatio(squares, q2 * count);
  // The spread of y about its mean is (n sum Y^2 - (sum Y)^2) / (n E^2).
  const Integer spread = count * sumY2 - sumY * sumY;
  table.hasRSquared = spread > 0 && FitIsDetermined(table.report);
  if (table.hasRSquared) {
    const Integer whole = q2 * spread;
    table.rSquared = RatioToDouble(whole - count * points.yScale * points.yScale * squares, whole);
  }
}

}  // namespace

// Residuals and squares stay in extended precision, which holds the square of
// any difference of two 64-bit reals.
FitTable TabulateFit(const FitRecord& fit) {
  FitTable table;
  table.report = DescribeFit(fit);
  const std::int32_t count = table.report.pointCount;
  table.rows.reserve(static_cast<std::size_t>(count));
  for (std::int32_t k = 0; k < count; ++k) {
    const TPoint3& point = fit.points[static_cast<std::size_t>(k)];
    FitTableRow row;
    row.x = point.x;
    row.y = point.y;
    if (!fit.overflowed) row.value = FitValueInRange(fit.solved, point.x);
    if (row.value) {
      row.residual = static_cast<Ext>(point.y) - static_cast<Ext>(*row.value);
      row.square = row.residual * row.residual;
    } else {
      table.complete = false;
    }
    table.rows.push_back(row);
  }
  table.hasSums = !fit.overflowed;
  if (table.hasSums) AddExactSums(table, fit);
  table.interpolates =
      !fit.overflowed && !table.report.solverGaveUp && table.report.distinctX == table.report.degree + 1;
  return table;
}

}  // namespace aprox
