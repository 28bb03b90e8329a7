#include "io/text_length.h"

#include <cstdint>

namespace aprox::io {

// Every byte but a continuation byte starts a character; a four-byte lead
// starts one that UTF-16 writes as two units.
std::size_t EditLength(std::string_view utf8) {
  std::size_t length = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<std::uint8_t>(c);
    if ((byte & 0xC0) != 0x80) ++length;
    if (byte >= 0xF0) ++length;
  }
  return length;
}

}  // namespace aprox::io
