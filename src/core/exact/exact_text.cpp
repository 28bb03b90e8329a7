/*
 * Writes exact fractions as decimal text and counts how far a computed value agrees with an exact
 * one. Apart from a first estimate of the decimal exponent, which is then corrected, the work is
 * done in integers, so the text is rounded just once. CorrectDigits forms the absolute error as a
 * fraction and leaves the counting to DigitsOfError. Denominators must be positive throughout.
 */
#include "exact/exact_text.h"

#include <algorithm>

namespace aprox::exact {
namespace {

Integer PowerOfTen(int exponent) { return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(exponent)); }

// num / den (both positive) compared with 10^exponent.
int CompareWithPowerOfTen(const Integer& num, const Integer& den, int exponent) {
  // The power multiplies whichever side keeps its exponent nonnegative, so both sides stay
  // integers.
  const Integer left = exponent >= 0 ? num : Integer(num * PowerOfTen(-exponent));
  const Integer right = exponent >= 0 ? Integer(den * PowerOfTen(exponent)) : den;
  return left < right ? -1 : (left > right ? 1 : 0);
}

}  // namespace

std::string SignificantText(const Fraction& value, int digits) {
  // Zero has no leading digit to find an exponent from, and msb needs a nonzero argument.
  if (value.num == 0) return "0." + std::string(static_cast<std::size_t>(digits - 1), '0');
  const Integer num = abs(value.num);
  const Integer& den = value.den;
  // The decimal exponent: 10^e <= value < 10^(e+1), from the bit lengths and
  // then set right.
  int e = static_cast<int>((static_cast<double>(msb(num)) - static_cast<double>(msb(den))) * 0.30102999566398120);
  while (CompareWithPowerOfTen(num, den, e) < 0) --e;
  while (CompareWithPowerOfTen(num, den, e + 1) >= 0) ++e;
  // For 2/3 and 4 digits, e = -1 and scale = 4: 20000 / 3 gives 6666 remainder 2, which rounds up
  // to 6667.
  const int scale = digits - 1 - e;
  const Integer scaledNum = scale >= 0 ? Integer(num * PowerOfTen(scale)) : num;
  const Integer scaledDen = scale >= 0 ? den : Integer(den * PowerOfTen(-scale));
  Integer q;
  Integer r;
  divide_qr(scaledNum, scaledDen, q, r);
  const Integer twice = r * 2;
  if (twice > scaledDen || (twice == scaledDen && (q & 1) != 0)) ++q;
  // Rounding up can add a digit: 99996 to 4 digits gives 10000, cut back to 1000 with e raised to
  // 5.
  if (q == PowerOfTen(digits)) {
    q /= 10;
    ++e;
  }
  const std::string s = q.str();
  std::string text = value.num < 0 ? "-" : "";
  if (e >= -5 && e < 21) {
    if (e < 0) {
      text += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + s;
    } else if (e + 1 >= digits) {
      text += s + std::string(static_cast<std::size_t>(e + 1 - digits), '0');
    } else {
      text += s.substr(0, static_cast<std::size_t>(e + 1)) + "." + s.substr(static_cast<std::size_t>(e + 1));
    }
  } else {
    text += s.substr(0, 1) + "." + s.substr(1) + (e < 0 ? "e-" : "e+") + std::to_string(std::abs(e));
  }
  return text;
}

// e / s <= 10^-k as en sd 10^k <= sn ed.
int DigitsOfError(const Fraction& error, const Fraction& size) {
  if (error.num == 0) return kMostCorrectDigits;
  const Integer scaledSize = size.num * error.den;
  Integer scaled = error.num * size.den * 10;
  int digits = 0;
  // An error of 1 against a size of 1000 passes at 10, 100 and 1000, giving 3.
  while (digits < kMostCorrectDigits && scaled <= scaledSize) {
    ++digits;
    scaled *= 10;
  }
  return digits;
}

int CorrectDigits(const Fraction& computed, const Fraction& exact) {
  return DigitsOfError({abs(computed.num * exact.den - exact.num * computed.den), computed.den * exact.den},
                       {abs(exact.num), exact.den});
}

}  // namespace aprox::exact
