// The rules of a spin edit: an integer field whose value is whatever its
// text says. The text may leave the range while it is typed; it is pulled
// back into the range only when the field is left for another control or an
// arrow steps it. The field is left when the focus moves to another control
// of the same window, by the keyboard or the mouse; the window losing the
// focus to another window, a menu or a message box does not leave it, so
// that the user comes back to the text as typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace aprox {

struct SpinRange {
  std::int32_t minimum;
  std::int32_t maximum;
};

// The characters a spin edit takes as typed: digits, the signs and the
// decimal separator, a point or a comma (a text like "1.5" or "1,5" is kept,
// and reads as the minimum).
bool IsSpinText(std::string_view text);

// The text read as a whole number (an optional sign, decimal digits, within
// the 32-bit range), or the minimum when it is not one; not pulled into the
// range.
std::int32_t SpinValue(std::string_view text, SpinRange range);

// The text of a value pulled into the range.
std::string SpinText(long long value, SpinRange range);

// The text after the arrows stepped it by steps from its value.
std::string SteppedSpinText(std::string_view text, SpinRange range, int steps);

// The text once the field is left: the value pulled into the range when it
// lies outside, else the text as it is.
std::string LeftSpinText(std::string_view text, SpinRange range);

}  // namespace aprox
