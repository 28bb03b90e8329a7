// UTF-8, the encoding of every text the program holds: its sequences, their
// code points, and lengths in the UTF-16 units the edits count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace aprox {

// A byte that continues a sequence rather than starting a character.
constexpr bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence that starts at text[i], or 0 when
// none starts there: overlong forms, surrogates, values above U+10FFFF and
// sequences cut short are not valid.
std::size_t Utf8Length(std::string_view text, std::size_t i);

// The character at text[i]: its code point and the length of its sequence;
// {0, 0} where no valid sequence starts.
struct Utf8Char {
  char32_t code = 0;
  std::size_t length = 0;
};
Utf8Char Utf8CharAt(std::string_view text, std::size_t i);

// The length of valid UTF-8 text in UTF-16 code units: a character beyond
// U+FFFF counts twice.
std::size_t Utf16Length(std::string_view utf8);

// Appends a code point (U+0000 to U+10FFFF, no surrogate) as UTF-8.
void AppendUtf8(std::string& text, char32_t code);

}  // namespace aprox
