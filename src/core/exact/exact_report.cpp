#include "exact/exact_report.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "exact/exact_text.h"
#include "fit/fit_value.h"

namespace aprox::exact {
namespace {

// The sum of positive fractions of very different denominators, to 160
// bits beyond the largest of them: a common denominator would hold
// hundreds of thousands of bits. Rounded to a 64-bit real, it is the exact
// sum's rounding but within 2^-160 of a rounding boundary.
Fraction SumOf(const std::vector<Fraction>& terms) {
  long largest = std::numeric_limits<long>::min();
  for (const Fraction& t : terms) {
    if (t.num != 0) largest = std::max(largest, static_cast<long>(msb(t.num)) - static_cast<long>(msb(t.den)));
  }
  if (largest == std::numeric_limits<long>::min()) return {0, 1};
  const long shift = 160 - largest;
  Integer sum = 0;
  for (const Fraction& t : terms) {
    sum += shift >= 0 ? Integer((t.num << shift) / t.den) : Integer(t.num / (t.den << -shift));
  }
  if (shift >= 0) return {sum, Integer(1) << shift};
  return {sum << -shift, 1};
}

// The figures of one degree from its exact solution. With E_i = det * Y_i -
// sum solution_p X_i^p, the residual is E_i / (det * 2^yShift); with
// H_i = V_i' adj V_i, V_i = (1, X_i, ..., X_i^d), the leverage is H_i / det,
// and the residual of the point left out is E_i / (2^yShift (det - H_i)).
DegreeRow RowOf(const ExactSolution& s, const ScaledPoints& points) {
  const std::size_t n = points.X.size();
  const std::size_t width = static_cast<std::size_t>(s.degree) + 1;
  Integer squares = 0;
  std::vector<Fraction> leftOut;  // the squares of the residuals of the points left out
  bool looExists = true;
  Integer sumY = 0;
  Integer sumY2 = 0;
  // V_i' adj V_i = sum over e of X_i^e times the sum of adj[p][q] with
  // p + q = e; each polynomial in X_i by Horner's rule, products of the long
  // numbers by X_i alone.
  const auto horner = [](const Integer& x, const std::vector<Integer>& coefficients) {
    Integer sum = coefficients.back();
    for (std::size_t p = coefficients.size() - 1; p-- > 0;) {
      sum *= x;
      sum += coefficients[p];
    }
    return sum;
  };
  std::vector<Integer> quadratic(2 * width - 1);
  for (std::size_t p = 0; p < width; ++p) {
    for (std::size_t q = 0; q < width; ++q) quadratic[p + q] += s.adjugate[p * width + q];
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Integer& x = points.X[i];
    Integer residual = s.det * points.Y[i];
    residual -= horner(x, s.solution);
    const Integer leverage = horner(x, quadratic);
    squares += residual * residual;
    const Integer rest = s.det - leverage;
    if (rest == 0) {
      looExists = false;
    } else if (looExists) {
      leftOut.push_back({residual * residual, rest * rest});
    }
    sumY += points.Y[i];
    sumY2 += points.Y[i] * points.Y[i];
  }
  const Integer count = n;
  const Integer unitSquare = Integer(1) << (2 * points.yShift);
  DegreeRow row;
  row.degree = s.degree;
  // SSE = squares / (det^2 4^yShift); the spread of y about its mean is
  // (n sum Y^2 - (sum Y)^2) / (n 4^yShift).
  const Integer sseDen = s.det * s.det * unitSquare;
  row.sse = RatioToDouble(squares, sseDen);
  row.rmse = SqrtRatio(squares, Integer(sseDen * count));
  const Integer spread = count * sumY2 - sumY * sumY;
  if (spread != 0) {
    // R² = 1 - A / B with A = n * squares, B = det^2 * spread.
    const Integer unexplained = count * squares;
    const Integer whole = s.det * s.det * spread;
    row.r2 = RatioToDouble(whole - unexplained, whole);
    const long free = static_cast<long>(n) - s.degree - 1;
    if (free > 0) {
      row.adjustedR2 = RatioToDouble(whole * free - unexplained * (static_cast<long>(n) - 1), Integer(whole * free));
    }
  }
  if (looExists) {
    const Fraction sum = SumOf(leftOut);
    row.looRmse = SqrtRatio(sum.num, sum.den * count * unitSquare);
  }
  return row;
}

// The 1-norm condition number of the normal matrix in x, whose entries are
// M[p][q] / 2^(s(p+q)) and those of its inverse adj[p][q] 2^(s(p+q)) / det.
std::optional<double> ConditionOf(const ExactSolution& s, unsigned shift) {
  const std::size_t width = static_cast<std::size_t>(s.degree) + 1;
  const unsigned top = 2 * static_cast<unsigned>(s.degree);
  Integer matrixNorm = 0;
  Integer inverseNorm = 0;
  for (std::size_t q = 0; q < width; ++q) {
    Integer matrixColumn = 0;
    Integer inverseColumn = 0;
    for (std::size_t p = 0; p < width; ++p) {
      const auto power = static_cast<unsigned>(p + q);
      matrixColumn += abs(s.matrix[p * width + q]) << (shift * (top - power));
      inverseColumn += abs(s.adjugate[p * width + q]) << (shift * power);
    }
    matrixNorm = std::max(matrixNorm, matrixColumn);
    inverseNorm = std::max(inverseNorm, inverseColumn);
  }
  const double condition = RatioToDouble(matrixNorm * inverseNorm, Integer(s.det << (shift * top)));
  if (!std::isfinite(condition)) return std::nullopt;
  return condition;
}

std::optional<double> MaxDeviationPx(const FitRecord& fit, const std::vector<Fraction>& exact,
                                     const PlotWindow& window) {
  const double height = std::abs(window.y2 - window.y1);
  if (!(height > 0) || !std::isfinite(height)) return std::nullopt;
  const FitSamples samples = FitSampleXs(window.x1, window.x2);
  double largest = 0;
  for (double x : samples.x) {
    const std::optional<double> drawn = FitValueInRange(fit.solved, x);
    if (!drawn) return std::nullopt;
    const Fraction d = ExactValue(*drawn);
    const Fraction e = ExactValueAt(exact, x);
    // d's denominator is a power of two.
    const unsigned twos = msb(d.den);
    largest = std::max(largest, RatioToDouble(abs(d.num * e.den - (e.num << twos)), Integer(e.den << twos)));
  }
  const double pixels = largest * 500 / height;
  if (!std::isfinite(pixels)) return std::nullopt;
  return pixels;
}

// Numbers of 64-bit reals only: small enough to reduce as they come.
std::optional<FunctionFit> FunctionFitOf(const FitRecord& fit, int count, const std::vector<double>& values) {
  Rational mean = 0;
  for (int k = 0; k < count; ++k) mean += ExactValue(fit.points[static_cast<std::size_t>(k)].y).Reduced();
  mean /= count;
  Rational sse = 0;
  Rational spread = 0;
  for (int k = 0; k < count; ++k) {
    const Rational y = ExactValue(fit.points[static_cast<std::size_t>(k)].y).Reduced();
    const Rational e = y - ExactValue(values[static_cast<std::size_t>(k)]).Reduced();
    sse += e * e;
    spread += (y - mean) * (y - mean);
  }
  FunctionFit f;
  f.sse = ToDouble(sse);
  if (spread != 0) f.r2 = ToDouble(1 - sse / spread);
  return f;
}

}  // namespace

double LostDigits(double condition) { return std::log10(condition); }

ExactReport MakeExactReport(const FitRecord& fit, const PlotWindow& window,
                            const std::optional<std::vector<double>>& functionValues) {
  const FitReport described = DescribeFit(fit);
  ExactReport r;
  r.degree = described.degree;
  r.points = described.pointCount;
  for (int p = 0; p <= r.degree; ++p) r.drawn.push_back(described.coeffs[r.degree - p]);

  const std::vector<TPoint3> points(fit.points.begin(), fit.points.begin() + r.points);
  const ScaledPoints scaled = ScalePoints(points);
  // Below distinct x - 1 the normal matrix is regular.
  const int highest = std::min(kTableDegrees, described.distinctX - 1);
  std::optional<double> leastLoo;
  const std::vector<ExactSolution> solutions = SolveExactDegrees(scaled, std::max(highest, 0));
  for (int d = 1; d <= highest && d < static_cast<int>(solutions.size()); ++d) {
    const ExactSolution* s = &solutions[static_cast<std::size_t>(d)];
    r.degrees.push_back(RowOf(*s, scaled));
    const DegreeRow& row = r.degrees.back();
    if (row.looRmse && (!leastLoo || *row.looRmse < *leastLoo)) {
      leastLoo = row.looRmse;
      r.recommendedDegree = d;
    }
    if (d != r.degree) continue;
    for (int p = 0; p <= d; ++p) r.exact.push_back(Coefficient(*s, scaled, p));
    for (std::size_t p = 0; p < r.exact.size(); ++p) {
      r.correctDigits.push_back(CorrectDigits(ExactValue(r.drawn[p]), r.exact[p]));
    }
    r.condition = ConditionOf(*s, scaled.xShift);
    r.maxDeviationPx = MaxDeviationPx(fit, r.exact, window);
  }
  if (functionValues && static_cast<int>(functionValues->size()) == r.points && r.points > 0) {
    r.function = FunctionFitOf(fit, r.points, *functionValues);
  }
  return r;
}

}  // namespace aprox::exact
