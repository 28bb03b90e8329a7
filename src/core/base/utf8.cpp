/*
 * Checks, decodes, measures and writes UTF-8. Utf8CharAt leaves all checking to Utf8Length and
 * gathers bits only after it succeeds, while Utf16Length and AppendUtf8 check nothing and depend
 * on valid input.
 */
#include "base/utf8.h"

#include <cstdint>

namespace aprox {

// Needs i below text.size(), since the lead byte is read before any bounds check.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // Only the second byte's range varies with the lead: E0 below A0 and F0 below 90 would be
    // overlong, ED above 9F a surrogate, F4 above 8F beyond U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, which would otherwise run past the end of a sequence cut
  // short.
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

Utf8Char Utf8CharAt(std::string_view text, std::size_t i) {
  const std::size_t length = Utf8Length(text, i);
  if (length == 0) return {};
  const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<std::uint8_t>(text[i + k])); };
  if (length == 1) return {byte(0), 1};
  // The mask keeps the lead's payload, 0x0F for length 3: E2 88 92 gives 2, then 0x88, then
  // 0x2212.
  char32_t code = byte(0) & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (byte(k) & 0x3Fu);
  return {code, length};
}

// Every byte but a continuation byte starts a character; a four-byte lead
// starts one that UTF-16 writes as two units.
std::size_t Utf16Length(std::string_view utf8) {
  std::size_t length = 0;
  for (const char c : utf8) {
    if (!IsUtf8Continuation(c)) ++length;
    if (static_cast<std::uint8_t>(c) >= 0xF0) ++length;
  }
  return length;
}

void AppendUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
    return;
  }
  if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  }
  // The two-, three- and four-byte forms all end with the lowest six bits.
  text += static_cast<char>(0x80 | (code & 0x3F));
}

}  // namespace aprox
