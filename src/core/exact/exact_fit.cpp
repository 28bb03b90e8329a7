#include "exact/exact_fit.h"

#include <cmath>
#include <cstdint>

namespace aprox::exact {
namespace {

// value = mantissa * 2^exponent with an integer mantissa.
struct Dyadic {
  Integer mantissa;
  int exponent = 0;
};

// The mantissa odd (or 0), so that integers stay integers when scaled.
Dyadic Split(double value) {
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);
  auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  while (mantissa != 0 && mantissa % 2 == 0) {
    mantissa /= 2;
    ++exponent;
  }
  return {Integer(mantissa), exponent};
}

Integer Shifted(const Integer& value, int shift) {
  return shift >= 0 ? Integer(value << shift) : Integer(value >> -shift);
}

Fraction FromDyadic(const Integer& mantissa, int exponent) {
  if (exponent >= 0) return {Integer(mantissa << exponent), 1};
  return {mantissa, Integer(Integer(1) << -exponent)};
}

// The integers of one coordinate over a common power of two.
void ScaleAll(const std::vector<double>& values, std::vector<Integer>& scaled, unsigned& shift) {
  std::vector<Dyadic> split;
  int lowest = 0;
  for (double v : values) {
    split.push_back(Split(v));
    if (v != 0 && split.back().exponent < lowest) lowest = split.back().exponent;
  }
  shift = static_cast<unsigned>(-lowest);
  for (const Dyadic& d : split) scaled.push_back(Shifted(d.mantissa, d.exponent + static_cast<int>(shift)));
}

// Exact divisions by one divisor d: each quotient q = a / d, known to be an
// integer, as the low bits of a times the inverse of d's odd part modulo a
// power of two (Hensel), one product in place of a long division. The
// inverse is found by Newton's iteration x <- x (2 - d x), which doubles its
// correct bits, to as many bits as the largest quotient so far needs.
class ExactDivisor {
 public:
  explicit ExactDivisor(const Integer& d)
      : negative_(d < 0), twos_(lsb(abs(d))), odd_(abs(d) >> twos_), oddBits_(msb(odd_)), inverse_(odd_) {}

  Integer Divide(const Integer& a) {
    if (a == 0) return 0;
    const Integer m = abs(a) >> twos_;
    // q < 2^(msb(m) - msb(odd) + 1).
    const unsigned bits = msb(m) > oddBits_ ? msb(m) - oddBits_ + 2 : 2;
    Extend(bits);
    const Integer mask = LowMask(bits);
    Integer q = Integer(m & mask) * Integer(inverse_ & mask);
    q &= mask;
    return (a < 0) != negative_ ? Integer(-q) : q;
  }

 private:
  static Integer LowMask(unsigned bits) { return (Integer(1) << bits) - 1; }

  void Extend(unsigned bits) {
    while (correct_ < bits) {
      correct_ *= 2;
      const Integer mask = LowMask(correct_);
      const Integer product = Integer(odd_ * inverse_) & mask;
      inverse_ = Integer(inverse_ * Integer((mask + 3 - product) & mask)) & mask;
    }
  }

  bool negative_;
  unsigned twos_;
  Integer odd_;
  unsigned oddBits_;
  Integer inverse_;       // the inverse of odd_ modulo 2^correct_
  unsigned correct_ = 3;  // an odd number is its own inverse modulo 8
};

}  // namespace

ScaledPoints ScalePoints(const std::vector<TPoint3>& points) {
  std::vector<double> xs;
  std::vector<double> ys;
  for (const TPoint3& p : points) {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  ScaledPoints scaled;
  ScaleAll(xs, scaled.X, scaled.xShift);
  ScaleAll(ys, scaled.Y, scaled.yShift);
  return scaled;
}

// Fraction-free Gauss-Jordan elimination of [M | I | r] for the highest
// degree: after step k every entry off the pivot row is a minor of order
// k + 2 and the division by the previous pivot is exact. An entry changes
// with its own column and the pivot column only, so after step k the rows
// and columns of degree k hold that degree's elimination, finished: one
// elimination solves every degree. The Gram matrix of the powers is
// positive definite when it is regular, so its leading minors are the
// pivots and no row exchange is needed; a zero pivot means that it and
// every higher degree are singular.
//
// M is symmetric, and so is what the elimination makes of it: after step k,
// with A the leading block of M and B the block right of it, the rows up to
// k hold X = adj(A) B right of the pivots and adj(A) in place of I, and the
// rows below hold the symmetric fraction-free Schur complement in M's place
// and -X' in I's. So only X, the upper half of the Schur complement and of
// adj(A) and r are eliminated; the rest is read from them. (Of M's columns
// up to k, which end as det * I, nothing is needed.)
std::vector<ExactSolution> SolveExactDegrees(const ScaledPoints& points, int highest) {
  const int n = highest + 1;
  const int width = 2 * n + 1;
  const auto at = [](auto& row, int j) -> auto& { return row[static_cast<std::size_t>(j)]; };
  std::vector<Integer> sums(static_cast<std::size_t>(2 * n - 1));
  std::vector<Integer> rhs(static_cast<std::size_t>(n));
  for (std::size_t k = 0; k < points.X.size(); ++k) {
    Integer power = 1;
    for (int e = 0; e < 2 * n - 1; ++e) {
      at(sums, e) += power;
      if (e < n) at(rhs, e) += power * points.Y[k];
      power *= points.X[k];
    }
  }
  std::vector<std::vector<Integer>> a(static_cast<std::size_t>(n),
                                      std::vector<Integer>(static_cast<std::size_t>(width)));
  for (int p = 0; p < n; ++p) {
    auto& row = at(a, p);
    for (int q = p; q < n; ++q) at(row, q) = at(sums, p + q);
    at(row, 2 * n) = at(rhs, p);
  }
  // adj(A) at (p, q), p, q <= k, from its upper half.
  const auto adjugate = [&](int p, int q) -> const Integer& {
    return p <= q ? at(at(a, p), n + q) : at(at(a, q), n + p);
  };
  std::vector<ExactSolution> solutions;
  Integer previous = 1;
  for (int k = 0; k < n; ++k) {
    auto& pivotRow = at(a, k);
    const Integer pivot = at(pivotRow, k);
    if (pivot == 0) break;
    ExactDivisor byPrevious(previous);
    // entry := (pivot * entry - factor * pivotEntry) / previous.
    const auto eliminate = [&](Integer& entry, const Integer& factor, const Integer& pivotEntry) {
      entry = byPrevious.Divide(pivot * entry - factor * pivotEntry);
    };
    for (int i = 0; i < k; ++i) {
      auto& row = at(a, i);
      const Integer& factor = at(row, k);
      for (int j = k + 1; j < n; ++j) eliminate(at(row, j), factor, at(pivotRow, j));
      // The pivot row's part of I is (-X[q][k] for q < k, previous).
      for (int q = i; q < k; ++q) {
        Integer& entry = at(row, n + q);
        entry = byPrevious.Divide(pivot * entry + factor * at(at(a, q), k));
      }
      at(row, n + k) = -factor;
      eliminate(at(row, 2 * n), factor, at(pivotRow, 2 * n));
    }
    at(pivotRow, n + k) = previous;
    for (int i = k + 1; i < n; ++i) {
      auto& row = at(a, i);
      const Integer& factor = at(pivotRow, i);
      for (int j = i; j < n; ++j) eliminate(at(row, j), factor, at(pivotRow, j));
      eliminate(at(row, 2 * n), factor, at(pivotRow, 2 * n));
    }
    previous = pivot;
    ExactSolution& s = solutions.emplace_back();
    s.degree = k;
    s.det = pivot;
    for (int p = 0; p <= k; ++p) {
      s.solution.push_back(at(at(a, p), 2 * n));
      for (int q = 0; q <= k; ++q) {
        s.adjugate.push_back(adjugate(p, q));
        s.matrix.push_back(at(sums, p + q));
      }
    }
  }
  return solutions;
}

Fraction Coefficient(const ExactSolution& s, const ScaledPoints& points, int p) {
  return {s.solution[static_cast<std::size_t>(p)] << (points.xShift * static_cast<unsigned>(p)),
          s.det << points.yShift};
}

// With x = u / 2^s (every 64-bit real is one), the sum of a_p x^p over the
// common denominator of the coefficients times 2^(s m), by Horner's rule in
// integers.
Fraction ExactValueAt(const std::vector<Fraction>& coefficients, double x) {
  if (coefficients.empty()) return {0, 1};
  const Fraction xe = ExactValue(x);
  const unsigned s = msb(xe.den);
  // The coefficients of one solution share their denominator: then no
  // division of those long numbers is needed.
  Integer common = coefficients.front().den;
  for (const Fraction& c : coefficients) {
    if (c.den != common && common % c.den != 0) common *= c.den;
  }
  Integer value = 0;
  unsigned shift = 0;  // s (m - p)
  for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) {
    value *= xe.num;
    value += (c->den == common ? c->num : Integer(c->num * (common / c->den))) << shift;
    shift += s;
  }
  return {value, common << (shift - s)};
}

Fraction ExactValue(double value) {
  if (value == 0) return {0, 1};
  const Dyadic d = Split(value);
  return FromDyadic(d.mantissa, d.exponent);
}

Fraction ExactValue(Ext value) {
#if APROX_EXT_IS_SOFT
  if (value.IsZero()) return {0, 1};
  Integer mantissa(value.Significand());
  if (value.Negative()) mantissa = -mantissa;
  return FromDyadic(mantissa, value.LowExponent());
#else
  if (value == 0) return {0, 1};
  int exponent = 0;
  const long double fraction = std::frexp(value, &exponent);
  // The 64 bits of the significand, in two halves that a 64-bit integer holds.
  const long double high = std::trunc(std::ldexp(fraction, 32));
  const auto low = static_cast<std::int64_t>(std::ldexp(fraction, 64) - std::ldexp(high, 32));
  const Integer mantissa = (Integer(static_cast<std::int64_t>(high)) << 32) + low;
  return FromDyadic(mantissa, exponent - 64);
#endif
}

double RatioToDouble(const Integer& num, const Integer& den) {
  if (num == 0) return 0;
  // A quotient of 64 significant bits or more, its last bit sticky, rounds
  // to the nearest 64-bit real as the exact ratio does.
  const Integer magnitude = abs(num);
  const long shift = 66 - static_cast<long>(msb(magnitude)) + static_cast<long>(msb(den));
  const Integer scaled = shift >= 0 ? Integer(magnitude << shift) : magnitude;
  const Integer divisor = shift >= 0 ? den : Integer(den << -shift);
  Integer quotient;
  Integer remainder;
  divide_qr(scaled, divisor, quotient, remainder);
  if (remainder != 0) quotient |= 1;
  const unsigned drop = msb(quotient) > 62 ? static_cast<unsigned>(msb(quotient) - 62) : 0;
  Integer top = quotient >> drop;
  if (((top << drop) != quotient)) top |= 1;
  const double value =
      std::ldexp(static_cast<double>(top.convert_to<std::int64_t>()), static_cast<int>(drop) - static_cast<int>(shift));
  return num < 0 ? -value : value;
}

double SqrtRatio(const Integer& num, const Integer& den) {
  if (num == 0) return 0;
  // sqrt(num / den) = sqrt(q) / 2^k with q = num 4^k / den of 140 bits or
  // more, its truncation kept as a sticky bit.
  const long bits = static_cast<long>(msb(num)) - static_cast<long>(msb(den));
  const long k = (140 - bits) / 2 + 1;
  Integer q;
  Integer r;
  if (k >= 0) {
    divide_qr(Integer(num << (2 * k)), den, q, r);
  } else {
    divide_qr(num, Integer(den << (-2 * k)), q, r);
  }
  Integer remainder;
  Integer root = sqrt(q, remainder);
  root <<= 1;
  if (remainder != 0 || r != 0) root |= 1;
  return k + 1 >= 0 ? RatioToDouble(root, Integer(Integer(1) << (k + 1))) : RatioToDouble(Integer(root << -(k + 1)), 1);
}

}  // namespace aprox::exact
