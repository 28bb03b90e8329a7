#include "exact/exact_report.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/image_size.h"
#include "exact/exact_text.h"
#include "fit/fit_value.h"

namespace aprox::exact {
namespace {

// The square root of the sum of positive fractions of very different
// denominators over divisor, rounded once. A common denominator would hold
// hundreds of thousands of bits, so each term is first cut to some bits
// beyond the largest of them: the exact sum lies below the cut sum plus one
// unit of its last bit per term, and where both ends round alike, so does
// the exact one; else more bits, and at last the exact sum.
double RootOfSum(const std::vector<Fraction>& terms, const Integer& divisor) {
  long largest = std::numeric_limits<long>::min();
  for (const Fraction& t : terms) {
    if (t.num != 0) largest = std::max(largest, static_cast<long>(msb(t.num)) - static_cast<long>(msb(t.den)));
  }
  if (largest == std::numeric_limits<long>::min()) return 0;
  for (long bits = 160; bits <= 640; bits *= 2) {
    const long shift = bits - largest;  // the sum in units of 2^-shift
    Integer units = 0;
    for (const Fraction& t : terms) {
      units += shift >= 0 ? Integer((t.num << shift) / t.den) : Integer(t.num / (t.den << -shift));
    }
    const auto root = [&](const Integer& u) {
      return shift >= 0 ? SqrtRatio(u, Integer(divisor << shift)) : SqrtRatio(Integer(u << -shift), divisor);
    };
    const double low = root(units);
    if (low == root(units + terms.size())) return low;
  }
  Rational sum = 0;
  for (const Fraction& t : terms) sum += t.Reduced();
  return SqrtRatio(numerator(sum), denominator(sum) * divisor);
}

// The figures of one degree from its exact solution. With E_i = det * Y_i -
// sum solution_p X_i^p, the residual is E_i / (det * yScale); with
// H_i = V_i' adj V_i, V_i = (1, X_i, ..., X_i^d), the leverage is H_i / det,
// and the residual of the point left out is E_i / (yScale (det - H_i)).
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
  const Integer unitSquare = points.yScale * points.yScale;
  DegreeRow row;
  row.degree = s.degree;
  // SSE = squares / (det^2 yScale^2); the spread of y about its mean is
  // (n sum Y^2 - (sum Y)^2) / (n yScale^2).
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
  if (looExists) row.looRmse = RootOfSum(leftOut, count * unitSquare);
  return row;
}

// The 1-norm condition number of the normal matrix in x, whose entries are
// M[p][q] / c^(p+q) and those of its inverse adj[p][q] c^(p+q) / det, c
// the scale of x.
std::optional<double> ConditionOf(const ExactSolution& s, const Integer& scale) {
  const std::size_t width = static_cast<std::size_t>(s.degree) + 1;
  const std::size_t top = 2 * width - 2;
  std::vector<Integer> powers{1};
  while (powers.size() <= top) powers.push_back(powers.back() * scale);
  Integer matrixNorm = 0;
  Integer inverseNorm = 0;
  for (std::size_t q = 0; q < width; ++q) {
    Integer matrixColumn = 0;
    Integer inverseColumn = 0;
    for (std::size_t p = 0; p < width; ++p) {
      matrixColumn += abs(s.matrix[p * width + q]) * powers[top - p - q];
      inverseColumn += abs(s.adjugate[p * width + q]) * powers[p + q];
    }
    matrixNorm = std::max(matrixNorm, matrixColumn);
    inverseNorm = std::max(inverseNorm, inverseColumn);
  }
  const double condition = RatioToDouble(matrixNorm * inverseNorm, Integer(s.det * powers[top]));
  if (!std::isfinite(condition)) return std::nullopt;
  return condition;
}

void MeasureDeviation(ExactReport& r, const FitRecord& fit, const PlotWindow& window) {
  const double height = std::abs(window.y2 - window.y1);
  if (fit.overflowed) {
    r.deviationFault = DeviationFault::kNotComputed;
    return;
  }
  if (!(height > 0)) {
    r.deviationFault = DeviationFault::kFlatWindow;
    return;
  }
  if (!std::isfinite(height)) {
    r.deviationFault = DeviationFault::kWideWindow;
    return;
  }
  const FitSamples samples = FitSampleXs(window.x1, window.x2);
  double largest = 0;
  for (double x : samples.x) {
    const std::optional<double> drawn = FitValueInRange(fit.solved, x);
    if (!drawn) {
      r.deviationFault = DeviationFault::kCurveTooLarge;
      return;
    }
    const Fraction d = ExactValue(*drawn);
    const Fraction e = ExactValueAt(r.exact, x);
    // d's denominator is a power of two.
    const unsigned twos = msb(d.den);
    largest = std::max(largest, RatioToDouble(abs(d.num * e.den - (e.num << twos)), Integer(e.den << twos)));
  }
  const double pixels = largest * kImageSize / height;
  if (!std::isfinite(pixels)) {
    r.deviationFault = DeviationFault::kTooLarge;
    return;
  }
  r.maxDeviationPx = pixels;
}

Fraction Absolute(const Fraction& f) { return {abs(f.num), f.den}; }

Fraction Product(const Fraction& a, const Fraction& b) { return {a.num * b.num, a.den * b.den}; }

bool Below(const Fraction& a, const Fraction& b) { return a.num * b.den < b.num * a.den; }

// The digits right of each drawn coefficient; of a coefficient whose exact
// value is 0, its term's largest size over the graph's x range, |c| X^p
// with X the larger of |x1| and |x2|, against the largest term of the exact
// polynomial there.
std::vector<int> DigitsRight(const std::vector<Ext>& drawn, const std::vector<Fraction>& exact,
                             const PlotWindow& window) {
  const Fraction reach = ExactValue(std::max(std::abs(window.x1), std::abs(window.x2)));
  std::vector<Fraction> powers{{1, 1}};
  while (powers.size() < exact.size()) powers.push_back(Product(powers.back(), reach));
  Fraction largestTerm{0, 1};
  for (std::size_t p = 0; p < exact.size(); ++p) {
    const Fraction term = Product(Absolute(exact[p]), powers[p]);
    if (Below(largestTerm, term)) largestTerm = term;
  }
  std::vector<int> digits;
  for (std::size_t p = 0; p < exact.size(); ++p) {
    const Fraction computed = ExactValue(drawn[p]);
    digits.push_back(exact[p].num != 0 ? CorrectDigits(computed, exact[p])
                                       : DigitsOfError(Product(Absolute(computed), powers[p]), largestTerm));
  }
  return digits;
}

// Numbers of 64-bit reals and of the table's texts: small enough to reduce
// as they come.
FunctionFit FunctionFitOf(const std::vector<ExactPoint>& points, const std::vector<double>& values) {
  Rational mean = 0;
  for (const ExactPoint& p : points) mean += p.y;
  mean /= static_cast<int>(points.size());
  Rational sse = 0;
  Rational spread = 0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const Rational e = points[k].y - ExactValue(values[k]).Reduced();
    sse += e * e;
    spread += (points[k].y - mean) * (points[k].y - mean);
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
  if (!fit.overflowed) {
    for (int p = 0; p <= r.degree; ++p) r.drawn.push_back(described.coeffs[r.degree - p]);
  }

  const std::vector<ExactPoint> points = ExactPoints(fit);
  const ScaledPoints scaled = ScalePoints(points);
  // Below distinct x - 1 the normal matrix is regular.
  std::vector<Integer> xs = scaled.X;
  std::sort(xs.begin(), xs.end());
  const int distinctX = static_cast<int>(std::unique(xs.begin(), xs.end()) - xs.begin());
  const int highest = std::min(kTableDegrees, distinctX - 1);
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
    if (!r.drawn.empty()) r.correctDigits = DigitsRight(r.drawn, r.exact, window);
    r.condition = ConditionOf(*s, scaled.xScale);
    MeasureDeviation(r, fit, window);
  }
  if (functionValues && static_cast<int>(functionValues->size()) == r.points && r.points > 0) {
    r.function = FunctionFitOf(points, *functionValues);
  }
  return r;
}

}  // namespace aprox::exact
