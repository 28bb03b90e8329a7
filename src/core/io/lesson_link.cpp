/*
 * Carries a lesson's file bytes in a page address as base64url text and reads them back.
 * LessonLink builds the address; on the way in, LessonLinkPayload takes off the key, which
 * ReadLessonLink does not do itself, and the decoded bytes go through ReadLesson with its usual
 * checks.
 */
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

std::string LessonLink(std::string_view pageAddress, std::string_view lessonBytes) {
  // Whatever follows the first '#' is replaced; without one, find gives npos and the whole address
  // is kept.
  return std::string(pageAddress.substr(0, pageAddress.find('#'))) + std::string(kLessonLinkKey) +
         LessonLinkFragment(lessonBytes);
}

std::optional<std::string_view> LessonLinkPayload(std::string_view addressFragment) {
  if (!addressFragment.starts_with(kLessonLinkKey)) return std::nullopt;
  return addressFragment.substr(kLessonLinkKey.size());
}

ReadResult<Lesson> ReadLessonLink(std::string_view fragment) {
  // Tested before decoding, so an overlong link costs no decoding.
  if (fragment.size() > kMaxLinkLength) {
    return {{},
            "odkaz je delší, než program přečte: lekce v\u00A0něm smí mít nejvýše " + std::string(kMaxInputSizeText)};
  }
  const std::optional<std::string> bytes = Base64UrlBytes(fragment);
  if (!bytes) return {{}, "je poškozený"};
  return ReadLesson(*bytes);
}

std::string LinkOpenError(std::string_view reason) {
  std::string message(kBrokenLink);
  message += reason;
  message += '.';
  return message;
}

}  // namespace aprox::io
