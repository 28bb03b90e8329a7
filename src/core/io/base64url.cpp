/*
 * Converts both ways by shifting bits through a 32-bit buffer, eight in and six out to encode, the
 * reverse to decode.
 */
#include "io/base64url.h"

#include <cstdint>

namespace aprox::io {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

}  // namespace

std::string Base64UrlText(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::uint32_t bits = 0;
  int count = 0;
  for (const char byte : bytes) {
    // Fewer than 6 bits wait here, so at most 12 are in use; older ones shift out at the top
    // harmlessly.
    bits = (bits << 8) | static_cast<std::uint8_t>(byte);
    count += 8;
    while (count >= 6) {
      count -= 6;
      text += kAlphabet[(bits >> count) & 63];
    }
  }
  // One byte over leaves 2 bits, two leave 4; zeros fill the last letter, so "M" becomes "TQ".
  if (count > 0) text += kAlphabet[(bits << (6 - count)) & 63];
  return text;
}

std::optional<std::string> Base64UrlBytes(std::string_view text) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  // Four letters carry three bytes; a single letter left over carries none.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    const std::size_t value = kAlphabet.find(c);
    if (value == std::string_view::npos) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return bytes;
}

}  // namespace aprox::io
