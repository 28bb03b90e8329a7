/*
 * Turns a software extended real into text by expanding it to its exact decimal digits, rounding
 * that digit string by hand, and then choosing a layout. Throughout, the value is the digits in
 * text times 10^exponent, so each step that drops a digit adjusts exponent.
 */
#include "base/soft_ext_text.h"

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "base/decimal_layout.h"

namespace aprox {

std::string GeneralText(SoftExt value, int digits) {
  if (value.IsNan()) return value.Negative() ? "-nan" : "nan";
  const std::string sign = value.Negative() ? "-" : "";
  if (value.IsInfinite()) return sign + "inf";
  if (value.IsZero()) return sign + "0";

  std::string text;
  int exponent = ExactDigits(value.Significand(), value.LowExponent(), text);

  // Must be at least 1, since the last kept digit is read below.
  const auto wanted = static_cast<std::size_t>(digits);
  if (text.size() > wanted) {
    const char next = text[wanted];
    const bool rest_nonzero = text.find_first_not_of('0', wanted + 1) != std::string::npos;
    const bool odd = (text[wanted - 1] - '0') % 2 != 0;
    exponent += static_cast<int>(text.size() - wanted);
    text.resize(wanted);
    if (next > '5' || (next == '5' && (rest_nonzero || odd))) {
      std::size_t i = wanted;
      while (i > 0 && text[i - 1] == '9') text[--i] = '0';
      // All kept digits were nines: 995 at two digits goes from 99 to 00, then 10 with exponent 2.
      if (i == 0) {
        text.insert(text.begin(), '1');
        text.pop_back();
        ++exponent;
      } else {
        ++text[i - 1];
      }
    }
  }
  // Taken after rounding so that a carry counts: 99.5 at two digits gives power 2, hence the
  // scientific layout.
  const int power = exponent + static_cast<int>(text.size()) - 1;
  while (text.size() > 1 && text.back() == '0') {
    text.pop_back();
    ++exponent;
  }

  const bool fixed = power >= -4 && power < digits;
  return sign + (fixed ? FixedLayout(text, exponent) : ScientificLayout(text, exponent));
}

std::ostream& operator<<(std::ostream& out, SoftExt value) { return out << GeneralText(value, 21); }

}  // namespace aprox
