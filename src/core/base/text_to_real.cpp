#include "base/text_to_real.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>

#include "base/arith_fault.h"
#include "base/chars_to_real.h"

namespace aprox {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSeparator(char c) { return c == '.' || c == ','; }

// The minus sign U+2212 (as word processors and the formula field's fixes
// write it), in UTF-8.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// The longest leading number of a text:
//   number    = spaces* sign? mantissa exponent?
//   sign      = "+" | "-" | U+2212
//   mantissa  = digits (separator digits?)? | separator digits
//   separator = "." | ","
//   exponent  = ("e" | "E") sign? digits
// An exponent without digits is not part of the number.
struct NumberSpan {
  bool found = false;
  bool negative = false;
  std::size_t number_begin = 0;    // the sign, or the mantissa when there is none
  std::size_t mantissa_begin = 0;  // first character after the sign
  std::size_t end = 0;             // one past the number
  std::size_t exponent_begin = 0;  // the "e", or end when there is none
};

NumberSpan ScanNumber(std::string_view text) {
  NumberSpan span;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  span.number_begin = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    span.negative = text[i] == '-';
    ++i;
  } else if (text.substr(i, kMinusSign.size()) == kMinusSign) {
    span.negative = true;
    i += kMinusSign.size();
  }
  span.mantissa_begin = i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && IsSeparator(text[i])) {
    std::size_t j = i + 1;
    std::size_t fraction = 0;
    while (j < text.size() && IsDigit(text[j])) ++j, ++fraction;
    if (digits + fraction > 0) {
      i = j;
      digits += fraction;
    }
  }
  if (digits == 0) return span;
  span.found = true;
  span.end = i;
  span.exponent_begin = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      span.end = j;
    }
  }
  return span;
}

// The decimal order of magnitude of a non-zero number: k such that the value
// lies in [10^k, 10^(k+1)). Used only to tell an overflow from an underflow,
// so the exponent is clamped far beyond either range.
long DecimalOrder(std::string_view mantissa, std::string_view exponent) {
  long exp = 0;
  bool exp_negative = false;
  std::size_t i = 0;
  if (i < exponent.size() && (exponent[i] == '+' || exponent[i] == '-')) exp_negative = exponent[i++] == '-';
  for (; i < exponent.size(); ++i) {
    if (exp < 1'000'000) exp = exp * 10 + (exponent[i] - '0');
  }
  if (exp_negative) exp = -exp;

  const std::size_t point = mantissa.find_first_of(".,");
  const std::size_t int_digits = point == std::string_view::npos ? mantissa.size() : point;
  for (std::size_t k = 0; k < mantissa.size(); ++k) {
    const char c = mantissa[k];
    if (IsSeparator(c) || c == '0') continue;
    if (k < int_digits) return exp + static_cast<long>(int_digits - 1 - k);
    return exp - static_cast<long>(k - int_digits);
  }
  return 0;
}

}  // namespace

double TextToReal(std::string_view text) {
  const NumberSpan span = ScanNumber(text);
  if (!span.found) return 0;

  // The conversion knows only the decimal point: a decimal comma is read
  // from a copy that has a point in its place.
  std::string_view number = text.substr(span.mantissa_begin, span.end - span.mantissa_begin);
  std::string with_point;
  if (const std::size_t comma = number.find(','); comma != std::string_view::npos) {
    with_point = number;
    with_point[comma] = '.';
    number = with_point;
  }

  double value = 0;
  const std::from_chars_result result =
      CharsToReal(number.data(), number.data() + number.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    const std::string_view mantissa = text.substr(span.mantissa_begin, span.exponent_begin - span.mantissa_begin);
    const std::string_view exponent = span.end > span.exponent_begin
                                          ? text.substr(span.exponent_begin + 1, span.end - span.exponent_begin - 1)
                                          : std::string_view{};
    if (DecimalOrder(mantissa, exponent) >= 0) throw FloatOverflow();
    value = 0;  // below the smallest denormal
  }
  return span.negative ? -value : value;
}

std::string_view LeadingNumber(std::string_view text) {
  const NumberSpan span = ScanNumber(text);
  return span.found ? text.substr(span.number_begin, span.end - span.number_begin) : std::string_view{};
}

bool IsWholeNumber(std::string_view text) {
  const NumberSpan span = ScanNumber(text);
  if (!span.found) return span.number_begin == text.size();  // blank, read as 0
  return text.find_first_not_of(' ', span.end) == std::string_view::npos;
}

}  // namespace aprox
