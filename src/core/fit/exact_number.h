// Exact numbers of a fit: every 64-bit and extended real is a dyadic
// rational, and every number typed into the table a decimal fraction, so
// the points as typed and the coefficients as computed are rational numbers
// (Boost.Multiprecision integers of any length), and a figure made of them
// can be rounded once from its exact value.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

#include "base/real.h"
#include "fit/fit_report.h"

namespace aprox::exact {

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// A rational number as it comes, not reduced: reducing numbers of
// thousands of bits costs more than all the rest.
struct Fraction {
  Integer num;
  Integer den = 1;  // > 0
  Rational Reduced() const { return Rational(num, den); }
};

// An exact value of each real type.
Fraction ExactValue(double value);
Fraction ExactValue(Ext value);

// The most significant digits of a table text read exactly: twice as many
// as the exact solution shows. A number of more digits would make the exact
// solution cost seconds more.
inline constexpr int kExactTextDigits = 40;

// The number a table text holds, exactly: the decimal fraction of the
// number TextToReal reads from it (its leading number, with a decimal point
// or comma, a minus sign "-" or U+2212, an exponent; 0 when there is none).
// None when the exact value would be too costly to compute with: more than
// kExactTextDigits significant digits, or a number far beyond the range of
// a 64-bit real (below about 10^-330, which is read as 0).
std::optional<Rational> ExactNumber(std::string_view text);

struct ExactPoint {
  Rational x;
  Rational y;
};

// The points of a fit as the user gave them: each table text read exactly
// (ExactNumber), a clicked point or a text ExactNumber cannot take as its
// stored 64-bit value.
std::vector<ExactPoint> ExactPoints(const FitRecord& fit);

// The points as integers: x = X / xScale, y = Y / yScale.
struct ScaledPoints {
  std::vector<Integer> X;
  std::vector<Integer> Y;
  Integer xScale = 1;
  Integer yScale = 1;
};

ScaledPoints ScalePoints(const std::vector<ExactPoint>& points);

// The polynomial sum a_p x^p (a0 first) at x, exactly.
Fraction ExactValueAt(const std::vector<Fraction>& coefficients, const Fraction& x);
Fraction ExactValueAt(const std::vector<Fraction>& coefficients, double x);

// The ratio num / den (den > 0) rounded once to the nearest 64-bit real
// (ties to even), subnormals included; infinite beyond the range.
double RatioToDouble(const Integer& num, const Integer& den);
inline double ToDouble(const Fraction& f) { return RatioToDouble(f.num, f.den); }
inline double ToDouble(const Rational& r) {
  return RatioToDouble(boost::multiprecision::numerator(r), boost::multiprecision::denominator(r));
}
// The square root of num / den (both >= 0, den > 0) rounded once to a
// 64-bit real.
double SqrtRatio(const Integer& num, const Integer& den);

}  // namespace aprox::exact
