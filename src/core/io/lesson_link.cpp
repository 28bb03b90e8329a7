#include "io/lesson_link.h"

#include <optional>

#include "io/base64url.h"
#include "io/lesson_json.h"

namespace aprox::io {

namespace {

// The message of a link whose lesson cannot be read, before its reason.
constexpr std::string_view kBrokenLink = "Odkaz na lekci nelze otevřít: ";

}  // namespace

std::string LessonLinkFragment(std::string_view lessonBytes) { return Base64UrlText(lessonBytes); }

ReadResult<Lesson> ReadLessonLink(std::string_view fragment) {
  const std::optional<std::string> bytes = fragment.size() > kMaxLinkLength ? std::nullopt : Base64UrlBytes(fragment);
  if (!bytes) return {{}, "odkaz je poškozený"};
  return ReadLesson(*bytes);
}

std::string LinkOpenError(std::string_view reason) {
  std::string message(kBrokenLink);
  message += reason;
  message += '.';
  return message;
}

}  // namespace aprox::io
