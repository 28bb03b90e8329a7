#include "base/real_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <dragonbox/dragonbox.h>

#include "base/decimal_layout.h"

#if APROX_EXT_IS_SOFT
#include "base/soft_ext_text.h"
#else
#include <array>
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

}  // namespace

std::string ShortestText(double value) { return ShortestLayout(value, true); }

std::string FixedText(double value) { return ShortestLayout(value, false); }

std::string ShortestExtText(Ext value) {
#if APROX_EXT_IS_SOFT
  // Enough digits to read back as the same extended real, though not always
  // the fewest.
  return GeneralText(value, 21);
#else
  std::array<char, 64> buffer;
  const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
#endif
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

}  // namespace aprox
