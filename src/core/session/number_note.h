// Numbers typed into the panel that are not wholly numbers ("12abc", "1e",
// a lone "-"): "Konstrukce" reads only their leading part, without a word,
// so a front end marks them and says why.
#pragma once

#include <string>
#include <string_view>

namespace aprox {

// Why such a text is marked, in a sentence; empty when the whole text reads
// as a number (the empty text reads as 0).
std::string NotANumberNote(std::string_view text);

}  // namespace aprox
