// Text put into HTML as text: the markup characters written as entities.
#pragma once

#include <string>
#include <string_view>

namespace aprox {

// The text with &, <, > and " written as HTML entities.
std::string HtmlEscaped(std::string_view text);

}  // namespace aprox
