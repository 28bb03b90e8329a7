#include "io/lesson_link.h"

#include <cstdint>

#include "io/lesson_json.h"

namespace aprox::io {

namespace {

constexpr std::string_view kBase64Url = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The message of a link whose lesson cannot be read, before its reason.
constexpr std::string_view kBrokenLink = "Odkaz na lekci nelze otevřít: ";

// The bytes of a base64url text; false when it is not one.
bool FromBase64Url(std::string_view text, std::string& bytes) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  if (text.size() % 4 == 1) return false;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    const std::size_t value = kBase64Url.find(c);
    if (value == std::string_view::npos) return false;
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  return true;
}

}  // namespace

std::string LessonLinkFragment(std::string_view lessonBytes) {
  std::string text;
  text.reserve((lessonBytes.size() + 2) / 3 * 4);
  std::uint32_t bits = 0;
  int count = 0;
  for (const char byte : lessonBytes) {
    bits = (bits << 8) | static_cast<std::uint8_t>(byte);
    count += 8;
    while (count >= 6) {
      count -= 6;
      text += kBase64Url[(bits >> count) & 63];
    }
  }
  if (count > 0) text += kBase64Url[(bits << (6 - count)) & 63];
  return text;
}

ReadResult<Lesson> ReadLessonLink(std::string_view fragment) {
  std::string bytes;
  if (fragment.size() > kMaxLinkLength || !FromBase64Url(fragment, bytes)) return {{}, "odkaz je poškozený"};
  return ReadLesson(bytes);
}

std::string LinkOpenError(std::string_view reason) {
  std::string message(kBrokenLink);
  message += reason;
  message += '.';
  return message;
}

}  // namespace aprox::io
