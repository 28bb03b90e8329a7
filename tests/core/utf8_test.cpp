#include "base/utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace aprox {
namespace {

struct Utf8Case {
  std::string_view bytes;
  char32_t code;       // of the character at the start; 0 where none is valid
  std::size_t length;  // of its sequence; 0 where it is not valid
  std::size_t units;   // of the whole text in UTF-16
};

// clang-format off
constexpr Utf8Case kCases[] = {
    {"x", U'x', 1, 1},
    {std::string_view("\0", 1), 0, 1, 1},
    {"\x7F", 0x7F, 1, 1},
    {"č", U'č', 2, 1},
    {"\u00A0", 0xA0, 2, 1},
    {"−2", U'−', 3, 2},
    {"\u202F", 0x202F, 3, 1},
    {"\uFFFF", 0xFFFF, 3, 1},
    {"𝑥", U'𝑥', 4, 2},
    {"\U0010FFFF", 0x10FFFF, 4, 2},
    {"\x80", 0, 0, 0},              // a continuation byte alone
    {"\xC0\xAF", 0, 0, 1},          // an overlong "/"
    {"\xC1\xBF", 0, 0, 1},          // an overlong DEL
    {"\xE0\x9F\xBF", 0, 0, 1},      // an overlong U+07FF
    {"\xED\xA0\x80", 0, 0, 1},      // a surrogate
    {"\xF0\x8F\xBF\xBF", 0, 0, 2},  // an overlong U+FFFF
    {"\xF4\x90\x80\x80", 0, 0, 2},  // beyond U+10FFFF
    {"\xF5\x80\x80\x80", 0, 0, 2},  // no lead byte
    {"\xC4", 0, 0, 1},              // cut short
    {"\xE2\x88", 0, 0, 1},
    {"\xC4x", 0, 0, 2},             // a lead byte without its continuation
};
// clang-format on

TEST(Utf8, DecodesValidSequencesAndRefusesTheRest) {
  for (const Utf8Case& c : kCases) {
    const Utf8Char character = Utf8CharAt(c.bytes, 0);
    EXPECT_EQ(character.code, c.code) << c.bytes;
    EXPECT_EQ(character.length, c.length) << c.bytes;
    EXPECT_EQ(Utf8Length(c.bytes, 0), c.length) << c.bytes;
    EXPECT_EQ(Utf16Length(c.bytes), c.units) << c.bytes;
  }
}

TEST(Utf8, EncodesWhatItDecodes) {
  for (const Utf8Case& c : kCases) {
    if (c.length == 0) continue;
    std::string encoded;
    AppendUtf8(encoded, c.code);
    EXPECT_EQ(encoded, c.bytes.substr(0, c.length)) << c.bytes;
  }
}

TEST(Utf8, ReadsInsideATextAndTellsContinuationBytes) {
  const std::string_view text = "a€b";
  EXPECT_EQ(Utf8CharAt(text, 1).code, U'€');
  EXPECT_EQ(Utf8CharAt(text, 2).length, 0u);
  EXPECT_FALSE(IsUtf8Continuation(text[1]));
  EXPECT_TRUE(IsUtf8Continuation(text[2]));
  EXPECT_TRUE(IsUtf8Continuation(text[3]));
  EXPECT_EQ(Utf8CharAt(text, 4).code, U'b');
}

}  // namespace
}  // namespace aprox
