/*
 * Parses and formats spin edit texts; stepping and leaving a field both build on SpinValue and
 * SpinText. Each range must have its minimum no greater than its maximum, as std::clamp requires.
 */
#include "panel/spin_text.h"

#include <algorithm>
#include <charconv>

namespace aprox {

namespace {

bool IsAccepted(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ','; }

bool ReadWholeNumber(std::string_view text, std::int32_t& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  // std::from_chars accepts a minus but no plus, so the plus is skipped here; "+-5" is refused, as
  // it would otherwise read as -5.
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return false;
  }
  const auto [end, error] = std::from_chars(first, last, value);
  // The whole text must be consumed, so "1.5" fails, as do an empty text and a number beyond 32
  // bits.
  return error == std::errc{} && end == last;
}

}  // namespace

bool IsSpinText(std::string_view text) { return std::all_of(text.begin(), text.end(), IsAccepted); }

std::int32_t SpinValue(std::string_view text, SpinRange range) {
  std::int32_t value = 0;
  return ReadWholeNumber(text, value) ? value : range.minimum;
}

std::string SpinText(long long value, SpinRange range) {
  return std::to_string(std::clamp<long long>(value, range.minimum, range.maximum));
}

std::string SteppedSpinText(std::string_view text, SpinRange range, int steps) {
  return SpinText(static_cast<long long>(SpinValue(text, range)) + steps, range);
}

std::string LeftSpinText(std::string_view text, SpinRange range) {
  const std::int32_t value = SpinValue(text, range);
  // A text reading as in range stays as typed: "007" keeps its zeros, and "1,5" stays because it
  // reads as the minimum.
  if (value >= range.minimum && value <= range.maximum) return std::string(text);
  return SpinText(value, range);
}

}  // namespace aprox
