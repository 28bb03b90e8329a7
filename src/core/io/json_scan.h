// Plain passes over the text of a JSON file, before and after the parser.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace aprox::io {

// The parser stops at a number too large for a 64-bit real. So that such a
// number can stand under a key the reader ignores, each one (outside strings,
// well formed) is replaced by "null" and blanks of its length; the reader
// knows them by their order among all the nulls of the file.
struct PatchedNumbers {
  std::string text;                   // the file's text with the numbers replaced; empty when none was
  std::vector<std::size_t> ordinals;  // the 0-based ordinal among the nulls of each replaced number, rising
};
PatchedNumbers PatchHugeNumbers(std::string_view text);

// Where the text before the token that ends at tokenEnd ends, over the
// blanks between them: the place of a missing comma or bracket, when the
// parser met a token it did not expect there (or the end of the text).
std::size_t EndBeforeToken(std::string_view text, std::size_t tokenEnd);

// "řádek L, sloupec C" of the byte at offset, both 1-based, the column
// counting characters.
std::string LineAndColumn(std::string_view text, std::size_t offset);

}  // namespace aprox::io
