// Links carry a lesson's file in their fragment as base64url (RFC 4648,
// section 5), without padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace aprox::io {

// The base64url text of bytes, without padding.
std::string Base64UrlText(std::string_view bytes);

// The bytes of a base64url text; none when it is not one. Padding "=" at
// its end is taken.
std::optional<std::string> Base64UrlBytes(std::string_view text);

}  // namespace aprox::io
