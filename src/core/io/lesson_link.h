// A lesson carried by a link: its file's bytes in the link's fragment as
// base64url (RFC 4648, section 5), without padding.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "io/io_limits.h"
#include "io/lesson.h"
#include "io/read_result.h"

namespace aprox::io {

// The longest fragment that can hold a lesson file of the largest size; a
// front end need not hand over more than one character past it.
inline constexpr std::size_t kMaxLinkLength = kMaxInputBytes / 3 * 4 + 4;

// The fragment of a lesson's file.
std::string LessonLinkFragment(std::string_view lessonBytes);

// What starts the fragment of a link to a lesson, with its "#".
inline constexpr std::string_view kLessonLinkKey = "#lekce=";

// The link to the page at the address (whose own fragment is dropped) that
// opens the lesson of the file.
std::string LessonLink(std::string_view pageAddress, std::string_view lessonBytes);

// The lesson's fragment of an address's fragment (its "#" included) that
// carries a lesson; none for any other.
std::optional<std::string_view> LessonLinkPayload(std::string_view addressFragment);

// The lesson of a fragment (a padding "=" at its end is taken), or why it
// is none.
ReadResult<Lesson> ReadLessonLink(std::string_view fragment);

// The whole message of a link that cannot be opened, for the reason
// ReadLessonLink gives.
std::string LinkOpenError(std::string_view reason);

}  // namespace aprox::io
