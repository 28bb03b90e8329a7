// The least-squares polynomial of the points exactly as stored. Every 64-bit
// real is a dyadic rational, so the solution of the normal equations is a
// rational number: the points are scaled to integers by a power of two and
// the scaled system is solved by fraction-free (Bareiss) elimination in
// integers of any length, with the adjugate beside it for the inverse.
#pragma once

#include <optional>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

#include "real.h"

namespace aprox::exact {

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// The points as integers: x = X / 2^xShift, y = Y / 2^yShift.
struct ScaledPoints {
  std::vector<Integer> X;
  std::vector<Integer> Y;
  unsigned xShift = 0;
  unsigned yShift = 0;
};

ScaledPoints ScalePoints(const std::vector<TPoint3>& points);

// The solution of the scaled normal equations M a' = r of one degree, with
// M[p][q] = sum X^(p+q), r[p] = sum X^p Y, index p the power of X (the
// constant term first): det = det M > 0, solution = det * a', adjugate =
// det * M^-1, row by row. Then P(x) = sum a_p x^p with
// a_p = solution[p] * 2^(xShift*p) / (det * 2^yShift).
struct ExactSolution {
  int degree = 0;
  Integer det;
  std::vector<Integer> solution;
  std::vector<Integer> adjugate;
  std::vector<Integer> matrix;  // M itself, row by row
};

// The solutions of degrees 0, 1, ... up to highest, or up to the last one
// whose normal matrix is regular (degree < the number of distinct x).
std::vector<ExactSolution> SolveExactDegrees(const ScaledPoints& points, int highest);

// A rational number as it comes, not reduced: reducing numbers of
// thousands of bits costs more than all the rest.
struct Fraction {
  Integer num;
  Integer den = 1;  // > 0
  Rational Reduced() const { return Rational(num, den); }
};

// The coefficient a_p of the solution.
Fraction Coefficient(const ExactSolution& s, const ScaledPoints& points, int p);

// The exact polynomial sum a_p x^p at x.
Fraction ExactValueAt(const std::vector<Fraction>& coefficients, double x);

// An exact value of each real type.
Fraction ExactValue(double value);
Fraction ExactValue(Ext value);

// The ratio num / den (den > 0) as the nearest 64-bit real, up to the last
// bit; infinite beyond the range.
double RatioToDouble(const Integer& num, const Integer& den);
inline double ToDouble(const Fraction& f) { return RatioToDouble(f.num, f.den); }
inline double ToDouble(const Rational& r) {
  return RatioToDouble(boost::multiprecision::numerator(r), boost::multiprecision::denominator(r));
}
// The square root of num / den (both >= 0, den > 0) as a 64-bit real.
double SqrtRatio(const Integer& num, const Integer& den);

}  // namespace aprox::exact
