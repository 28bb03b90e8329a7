// Text quoted from a file, the clipboard or the command line into a
// message, made harmless to show: on a terminal it cannot move the cursor,
// clear the screen or set the title, and in a window it reads as it stands.
#pragma once

#include <string>
#include <string_view>

namespace aprox::io {

// The text with every control character (C0, DEL, C1, the bidirectional
// overrides and isolates) written as \xNN or \u{NNNN}, and every byte that is
// not part of valid UTF-8 as \xNN; the rest as it is.
std::string ShownText(std::string_view text);

}  // namespace aprox::io
