#include "base/real_text.h"

#include <array>
#include <charconv>

namespace aprox {
namespace {

// Enough for the longest fixed text of a 64-bit real: a sign, "0.", 323
// zeros and the 17 digits of the smallest denormal.
constexpr std::size_t kTextRoom = 400;

std::string ToChars(double value, std::chars_format format) {
  std::array<char, kTextRoom> buffer;
  const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string ShortestText(double value) { return ToChars(value, std::chars_format::general); }

std::string FixedText(double value) { return ToChars(value, std::chars_format::fixed); }

std::string ShortestExtText(Ext value) {
  std::array<char, 64> buffer;
  const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string RoundedText(Ext value, int digits) {
  std::array<char, 64> buffer;
  const std::to_chars_result result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace aprox
