/*
 * Settles the encoding of a point file and gives its text as UTF-8. UTF-8 is tried first because
 * its multi-byte patterns are strict, while windows-1250 accepts nearly any byte and would hide a
 * wrong guess. Only bytes without a mark that are invalid UTF-8 and not recognized as something
 * other than text reach FromWindows1250. The rest, plain ASCII included, either pass unchanged
 * apart from the mark or get the error of EncodingProblem.
 */
#include "io/point_set_text.h"

#include <array>
#include <cstdint>

#include "io/number_text.h"

namespace aprox::io {
namespace {

// The characters of bytes 0x80..0xFF in windows-1250; 0 where it has none.
constexpr std::array<char16_t, 128> kWindows1250{
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

ReadResult<std::string> FromWindows1250(std::string_view bytes) {
  ReadResult<std::string> result;
  std::string& text = result.value;
  // A starting size, not a limit: byte 0x80 alone becomes three bytes.
  text.reserve(bytes.size() * 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    if (byte < 0x80) {
      text += bytes[i];
      continue;
    }
    const char16_t character = kWindows1250[byte - 0x80];
    if (character == 0) {
      // Drops the part converted so far, since a failed result carries no value.
      result.value.clear();
      result.error =
          "řádek " + std::to_string(LineOfOffset(bytes, i)) + ": text není v kódování UTF-8 ani windows-1250";
      return result;
    }
    // Every character of the table takes two or three bytes in UTF-8.
    if (character < 0x800) {
      // Byte 0xE8 maps to 0x010D and is written as C4 8D: the lead holds the upper bits, the last
      // byte the low six.
      text += static_cast<char>(0xC0 | (character >> 6));
    } else {
      // Byte 0x80 maps to 0x20AC and is written as E2 82 AC.
      text += static_cast<char>(0xE0 | (character >> 12));
      text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
  return result;
}

}  // namespace

ReadResult<std::string> PointSetText(std::string_view bytes) {
  const std::string_view text = WithoutBom(bytes);
  const bool marked = text.size() != bytes.size();
  // NotTextProblem has a veto here, as a picture or UTF-16 text is usually invalid UTF-8 too and
  // would otherwise be converted into nonsense.
  if (!marked && FirstBadUtf8Line(bytes) != 0 && NotTextProblem(bytes).empty()) return FromWindows1250(bytes);
  ReadResult<std::string> result;
  result.error = EncodingProblem(bytes);
  if (result.Ok()) result.value = std::string(text);
  return result;
}

}  // namespace aprox::io
