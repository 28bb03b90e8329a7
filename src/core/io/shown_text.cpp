/*
 * Decodes a text one character at a time and either copies the character whole or puts an ASCII
 * escape in its place.
 */
#include "io/shown_text.h"

#include <cstdint>
#include <cstdio>

#include "base/utf8.h"

namespace aprox::io {
namespace {

// Tab passes but LF and CR do not, so a quoted text stays on one line.
bool IsControl(std::uint32_t code) {
  return (code < 0x20 && code != '\t') || (code >= 0x7F && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string ShownText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  char escape[16];
  for (std::size_t i = 0; i < text.size();) {
    const auto [code, length] = Utf8CharAt(text, i);
    if (length == 0) {
      // The cast to uint8_t stops a negative char from widening: byte 0xE8 gives \xE8, not
      // \xFFFFFFE8. Only this byte is skipped, so valid text right after it is still decoded.
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(static_cast<std::uint8_t>(text[i])));
      shown += escape;
      ++i;
      continue;
    }
    if (!IsControl(code)) {
      shown.append(text.substr(i, length));
    } else if (code < 0x80) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(code));
      shown += escape;
    } else {
      std::snprintf(escape, sizeof escape, "\\u{%04X}", static_cast<unsigned>(code));
      shown += escape;
    }
    i += length;
  }
  return shown;
}

}  // namespace aprox::io
