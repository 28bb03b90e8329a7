// How long a text is as the panel's edits count it: in UTF-16 code units,
// a character beyond U+FFFF counting twice. Typing, pasting, the readers and
// the writers all hold a text to the same limit, so whatever one of them
// accepts the others accept too.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/utf8.h"

namespace aprox::io {

// The longest text an edit or a table cell holds.
inline constexpr std::size_t kMaxTextLength = 32767;

// The limit as the messages write it, its digits grouped by a thin space.
inline constexpr std::string_view kMaxTextLengthText = "32\u202F767";

consteval std::size_t DigitsOf(std::string_view text) {
  std::size_t value = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') value = value * 10 + static_cast<std::size_t>(c - '0');
  }
  return value;
}
static_assert(DigitsOf(kMaxTextLengthText) == kMaxTextLength, "the written limit is the limit");

inline bool FitsEdit(std::string_view utf8) { return Utf16Length(utf8) <= kMaxTextLength; }

}  // namespace aprox::io
