// How long a text is as the panel's edits count it: in UTF-16 code units,
// a character beyond U+FFFF counting twice. Typing, pasting, the readers and
// the writers all hold a text to the same limit, so whatever one of them
// accepts the others accept too.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/const_text.h"
#include "base/utf8.h"

namespace aprox::io {

// The longest text an edit or a table cell holds.
inline constexpr std::size_t kMaxTextLength = 32767;

// The limit as the messages write it, its digits grouped by a thin space.
inline constexpr auto kMaxTextLengthText = DecimalText<kMaxTextLength, true>();

inline bool FitsEdit(std::string_view utf8) { return Utf16Length(utf8) <= kMaxTextLength; }

}  // namespace aprox::io
