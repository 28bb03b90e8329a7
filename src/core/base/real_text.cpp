#include "base/real_text.h"

#include <dragonbox/dragonbox.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/decimal_layout.h"

#include "base/soft_ext.h"

#if APROX_EXT_IS_SOFT
#include "base/soft_ext_text.h"
#else
#include <charconv>
#endif

namespace aprox {
namespace {

// The shortest digits that read back as the same 64-bit real, laid out as
// std::to_chars lays them out: fixed, or for general the fixed layout for a
// decimal exponent from -4 to 5 and the scientific one otherwise.
std::string ShortestLayout(double value, bool general) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const auto decimal = jkj::dragonbox::to_decimal(std::fabs(value));
  const std::string digits = std::to_string(decimal.significand);
  const int power = decimal.exponent + static_cast<int>(digits.size()) - 1;
  if (general && (power < -4 || power >= 6)) return sign + ScientificLayout(digits, decimal.exponent);
  if (decimal.exponent <= 0) return sign + FixedLayout(digits, decimal.exponent);
  // A whole number beyond the shortest digits is written exactly, as
  // std::to_chars writes it.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>(bits >> 52 & 0x7FF);
  std::string exact;
  int exponent = ExactDigits((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52), biased - 1075, exact);
  for (; exponent < 0; ++exponent) exact.pop_back();  // zeros after the point
  return sign + exact;
}

// A nonnegative decimal: digits (no leading zeros) times 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// The digits of a with its exponent lowered to exponent.
std::string Padded(const Decimal& a, int exponent) { return a.digits + std::string(a.exponent - exponent, '0'); }

std::string WithoutLeadingZeros(std::string digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

int Compare(const Decimal& a, const Decimal& b) {
  const int exponent = std::min(a.exponent, b.exponent);
  const std::string x = Padded(a, exponent);
  const std::string y = Padded(b, exponent);
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return x.compare(y) < 0 ? -1 : x.compare(y) > 0 ? 1 : 0;
}

// a + b, or a - b for a > b, digit by digit.
Decimal Combine(const Decimal& a, const Decimal& b, bool subtract) {
  const int exponent = std::min(a.exponent, b.exponent);
  std::string x = Padded(a, exponent);
  std::string y = Padded(b, exponent);
  const std::size_t width = std::max(x.size(), y.size()) + 1;
  x.insert(0, width - x.size(), '0');
  y.insert(0, width - y.size(), '0');
  int carry = 0;
  for (std::size_t i = width; i-- > 0;) {
    int digit = (x[i] - '0') + (subtract ? -(y[i] - '0') : (y[i] - '0')) + carry;
    carry = digit < 0 ? -1 : digit > 9 ? 1 : 0;
    digit -= carry * 10;
    x[i] = static_cast<char>('0' + digit);
  }
  return {WithoutLeadingZeros(x), exponent};
}

Decimal Add(const Decimal& a, const Decimal& b) { return Combine(a, b, false); }
Decimal Subtract(const Decimal& a, const Decimal& b) { return Combine(a, b, true); }

// a to its first count digits, rounded half to even.
Decimal Rounded(const Decimal& a, std::size_t count) {
  Decimal r{a.digits.substr(0, count), a.exponent + static_cast<int>(a.digits.size() - count)};
  const char next = a.digits[count];
  const bool restNonzero = a.digits.find_first_not_of('0', count + 1) != std::string::npos;
  const bool odd = (r.digits.back() - '0') % 2 != 0;
  if (next > '5' || (next == '5' && (restNonzero || odd))) r = Add(r, Decimal{"1", r.exponent});
  return r;
}

}  // namespace

std::string ShortestText(double value) { return ShortestLayout(value, true); }

std::string FixedText(double value) { return ShortestLayout(value, false); }

// The shortest digits of an extended real: the fewest significant digits,
// rounded half to even from its exact value, that lie within the interval
// of reals that round to it (ends included when its significand is even),
// laid out as std::to_chars lays out its shortest text: fixed or scientific,
// whichever is shorter, fixed on a tie. Computed on the 80-bit format itself,
// so that every target writes the same text.
std::string ShortestExtText(Ext value) {
  const SoftExt v(value);
  if (v.IsNan()) return v.Negative() ? "-nan" : "nan";
  const std::string sign = v.Negative() ? "-" : "";
  if (v.IsInfinite()) return sign + "inf";
  if (v.IsZero()) return sign + "0";

  Decimal exact;
  exact.exponent = ExactDigits(v.Significand(), v.LowExponent(), exact.digits);
  // Half the gap to each neighbour; below a power of two the gap is half as
  // wide (for the smallest normal this narrows the interval needlessly, which
  // can only lengthen the text).
  Decimal half;
  half.exponent = ExactDigits(1, v.LowExponent() - 1, half.digits);
  Decimal quarter;
  quarter.exponent = ExactDigits(1, v.LowExponent() - 2, quarter.digits);
  const bool powerOfTwo = v.Significand() == std::uint64_t{1} << 63;
  const Decimal low = Subtract(exact, powerOfTwo ? quarter : half);
  const Decimal high = Add(exact, half);
  const bool endsIncluded = v.Significand() % 2 == 0;

  Decimal candidate = exact;
  for (std::size_t digits = 1; digits < exact.digits.size(); ++digits) {
    const Decimal rounded = Rounded(exact, digits);
    const int toLow = Compare(rounded, low);
    const int toHigh = Compare(rounded, high);
    if ((toLow > 0 || (endsIncluded && toLow == 0)) && (toHigh < 0 || (endsIncluded && toHigh == 0))) {
      candidate = rounded;
      break;
    }
  }
  while (candidate.digits.size() > 1 && candidate.digits.back() == '0') {
    candidate.digits.pop_back();
    ++candidate.exponent;
  }
  const std::string fixed = FixedLayout(candidate.digits, candidate.exponent);
  const std::string scientific = ScientificLayout(candidate.digits, candidate.exponent);
  if (scientific.size() < fixed.size()) return sign + scientific;
  // A whole number beyond the shortest digits is written exactly, as
  // std::to_chars writes it.
  if (candidate.exponent > 0) {
    for (; exact.exponent < 0; ++exact.exponent) exact.digits.pop_back();
    return sign + FixedLayout(exact.digits, exact.exponent);
  }
  return sign + fixed;
}

std::string RoundedText(Ext value, int digits) {
#if APROX_EXT_IS_SOFT
  return GeneralText(value, digits);
#else
  std::array<char, 64> buffer;
  const std::to_chars_result result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits);
  return std::string(buffer.data(), result.ptr);
#endif
}

std::string ProseText(std::string_view number) {
  constexpr std::array<std::string_view, 10> kSuperscript{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  const std::size_t e = number.find('e');
  std::string text;
  for (const char c : number.substr(0, e)) {
    if (c == '-') {
      text += "−";
    } else {
      text += c == '.' ? ',' : c;
    }
  }
  if (e == std::string_view::npos) return text;
  text += " · 10";
  std::size_t digit = e + 1;
  if (digit < number.size() && number[digit] == '-') text += "⁻";
  if (digit < number.size() && (number[digit] == '-' || number[digit] == '+')) ++digit;
  while (digit + 1 < number.size() && number[digit] == '0') ++digit;
  for (; digit < number.size(); ++digit) text += kSuperscript[static_cast<std::size_t>(number[digit] - '0')];
  return text;
}

}  // namespace aprox
