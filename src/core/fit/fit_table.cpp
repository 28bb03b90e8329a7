#include "fit/fit_table.h"

#include <algorithm>

#include "fit/exact_number.h"
#include "fit/fit_value.h"

namespace aprox {
namespace {

// The sums of the drawn polynomial, from its coefficients' exact values.
void AddExactSums(FitTable& table, const FitRecord& fit) {
  using namespace exact;
  const std::vector<ExactPoint> points = ExactPoints(fit);
  if (points.empty()) return;
  const std::int32_t m = table.report.degree;
  std::vector<Fraction> coefficients;
  for (std::int32_t p = 0; p <= m; ++p) coefficients.push_back(ExactValue(fit.solved.FitCoeffs[m - p]));
  Rational squares = 0;
  Rational mean = 0;
  for (const ExactPoint& point : points) {
    const Rational residual =
        point.y - ExactValueAt(coefficients, Fraction{numerator(point.x), denominator(point.x)}).Reduced();
    squares += residual * residual;
    mean += point.y;
  }
  const auto count = static_cast<std::int32_t>(points.size());
  mean /= count;
  Rational spread = 0;
  for (const ExactPoint& point : points) spread += (point.y - mean) * (point.y - mean);
  table.residualSquares = ToDouble(squares);
  table.rootMeanSquare = SqrtRatio(numerator(squares), denominator(squares) * count);
  table.hasRSquared = spread > 0 && FitIsDetermined(table.report);
  if (table.hasRSquared) table.rSquared = ToDouble(1 - squares / spread);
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
