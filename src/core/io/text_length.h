// How long a text is as the panel's edits count it: in UTF-16 code units,
// a character beyond U+FFFF counting twice. Typing, pasting, the readers and
// the writers all hold a text to the same limit, so whatever one of them
// accepts the others accept too.
#pragma once

#include <cstddef>
#include <string_view>

namespace aprox::io {

// The longest text an edit or a table cell holds.
inline constexpr std::size_t kMaxTextLength = 32767;

// The length of valid UTF-8 text in UTF-16 code units.
std::size_t EditLength(std::string_view utf8);

inline bool FitsEdit(std::string_view utf8) { return EditLength(utf8) <= kMaxTextLength; }

}  // namespace aprox::io
