#include "fit/exact_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/text_to_real.h"

namespace aprox::exact {
namespace {

// value = mantissa * 2^exponent with an integer mantissa, odd (or 0).
struct Dyadic {
  Integer mantissa;
  int exponent = 0;
};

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

Fraction FromDyadic(const Integer& mantissa, int exponent) {
  if (exponent >= 0) return {Integer(mantissa << exponent), 1};
  return {mantissa, Integer(Integer(1) << -exponent)};
}

// Beyond these decimal orders a number text is not read exactly: far below
// the smallest 64-bit real (read as 0) or above the largest (an overflow).
constexpr long kLowestOrder = -330;
constexpr long kHighestOrder = 310;

bool IsPowerOfTwo(const Integer& value) { return (value & (value - 1)) == 0; }

// The integers of one coordinate over the least common denominator.
void ScaleAll(const std::vector<const Rational*>& values, std::vector<Integer>& scaled, Integer& scale) {
  scale = 1;
  for (const Rational* v : values) scale = lcm(scale, Integer(denominator(*v)));
  for (const Rational* v : values) scaled.push_back(numerator(*v) * (scale / denominator(*v)));
}

}  // namespace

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

// The number is one TextToReal has read: a sign ("+", "-" or U+2212, the
// only characters before the first digit or separator), digits with at
// most one separator, and an optional exponent with its own sign.
std::optional<Rational> ExactNumber(std::string_view text) {
  std::string_view number = LeadingNumber(text);
  const std::size_t first = number.find_first_of("0123456789.,");
  if (first == std::string_view::npos) return Rational(0);
  const bool negative = first > 0 && number[0] != '+';
  number.remove_prefix(first);
  std::string digits;
  long exponent = 0;
  bool fraction = false;
  std::size_t i = 0;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    if (number[i] == '.' || number[i] == ',') {
      fraction = true;
    } else {
      digits += number[i];
      if (fraction) --exponent;
    }
  }
  if (i < number.size()) {
    const bool negativeExponent = number[++i] == '-';
    if (number[i] == '-' || number[i] == '+') ++i;
    long written = 0;
    // Capped far beyond every order read exactly.
    for (; i < number.size(); ++i) written = std::min(written * 10 + (number[i] - '0'), 1'000'000'000L);
    exponent += negativeExponent ? -written : written;
  }
  digits.erase(0, digits.find_first_not_of('0'));
  if (digits.empty()) return Rational(0);
  while (digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  const long order = exponent + static_cast<long>(digits.size()) - 1;
  if (digits.size() > static_cast<std::size_t>(kExactTextDigits) || order < kLowestOrder || order > kHighestOrder) {
    return std::nullopt;
  }
  const Integer significand(digits);
  const Integer power = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(std::abs(exponent)));
  const Rational value = exponent >= 0 ? Rational(significand * power) : Rational(significand, power);
  return negative ? Rational(-value) : value;
}

std::vector<ExactPoint> ExactPoints(const FitRecord& fit) {
  const auto exactOf = [](double stored, const std::string* text) {
    if (text) {
      if (const std::optional<Rational> typed = ExactNumber(*text)) return *typed;
    }
    return ExactValue(stored).Reduced();
  };
  std::vector<ExactPoint> points;
  for (std::size_t k = 0; k < static_cast<std::size_t>(std::clamp(fit.pointCount, 0, kBufferSize)); ++k) {
    const bool typed = k < fit.texts.size();
    points.push_back({exactOf(fit.points[k].x, typed ? &fit.texts[k].x : nullptr),
                      exactOf(fit.points[k].y, typed ? &fit.texts[k].y : nullptr)});
  }
  return points;
}

ScaledPoints ScalePoints(const std::vector<ExactPoint>& points) {
  std::vector<const Rational*> xs;
  std::vector<const Rational*> ys;
  for (const ExactPoint& p : points) {
    xs.push_back(&p.x);
    ys.push_back(&p.y);
  }
  ScaledPoints scaled;
  ScaleAll(xs, scaled.X, scaled.xScale);
  ScaleAll(ys, scaled.Y, scaled.yScale);
  return scaled;
}

// Over the common denominator of the coefficients times den^m, by Horner's
// rule in integers; a power of two in den is a shift. The coefficients of
// one solution share their denominator: then no division of those long
// numbers is needed.
Fraction ExactValueAt(const std::vector<Fraction>& coefficients, const Fraction& x) {
  if (coefficients.empty()) return {0, 1};
  Integer common = coefficients.front().den;
  for (const Fraction& c : coefficients) {
    if (common % c.den != 0) common = lcm(common, c.den);
  }
  const bool binary = IsPowerOfTwo(x.den);
  const unsigned s = msb(x.den);
  Integer value = 0;
  Integer denPower = 1;  // den^(m - p) when den is not a power of two
  unsigned shift = 0;    // s (m - p) when it is
  for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) {
    value *= x.num;
    const Integer term = c->den == common ? c->num : Integer(c->num * (common / c->den));
    if (binary) {
      value += term << shift;
      shift += s;
    } else {
      value += term * denPower;
      denPower *= x.den;
    }
  }
  if (binary) return {value, common << (shift - s)};
  return {value, Integer(common * denPower / x.den)};
}

Fraction ExactValueAt(const std::vector<Fraction>& coefficients, double x) {
  return ExactValueAt(coefficients, ExactValue(x));
}

// With 2^e <= |num / den| < 2^(e+1), the real keeps 53 bits from 2^e down,
// or down to 2^-1074 below the normal range: q = |num / den| / 2^(e+1-bits)
// rounded to the nearest integer, ties to even, is the result's significand.
double RatioToDouble(const Integer& num, const Integer& den) {
  if (num == 0) return 0;
  const Integer magnitude = abs(num);
  long e = static_cast<long>(msb(magnitude)) - static_cast<long>(msb(den));
  if (e >= 0 ? magnitude < Integer(den << e) : Integer(magnitude << -e) < den) --e;
  const double sign = num < 0 ? -1 : 1;
  if (e > 1023) return sign * HUGE_VAL;
  if (e < -1076) return sign * 0.0;  // below half the smallest subnormal
  const long bits = std::min(53L, e + 1075);
  const long shift = bits - 1 - e;  // value * 2^shift has bits bits before the point
  Integer q;
  Integer r;
  if (shift >= 0) {
    divide_qr(Integer(magnitude << shift), den, q, r);
  } else {
    divide_qr(magnitude, Integer(den << -shift), q, r);
  }
  const Integer twice = r * 2;
  const Integer divisor = shift >= 0 ? den : Integer(den << -shift);
  if (twice > divisor || (twice == divisor && (q & 1) != 0)) ++q;
  return sign * std::ldexp(static_cast<double>(q.convert_to<std::int64_t>()), static_cast<int>(-shift));
}

double SqrtRatio(const Integer& num, const Integer& den) {
  if (num == 0) return 0;
  // sqrt(num / den) = sqrt(q) / 2^k with q = num 4^k / den of 140 bits or
  // more, its truncation kept as a sticky bit far below the last bit kept.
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
