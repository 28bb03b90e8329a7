// First stage of the formula engine: checks the text of f(x) and encodes it
// for the compiler.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace aprox {

// The one text with which the first two stages reject a formula. Written
// without diacritics; it can never be an encoded formula, which holds no
// lower-case letter and no space.
inline constexpr std::string_view kBadExpression = "Chybny vyraz";

// Encodes the text into out, which must hold room for text.size() characters
// (an encoding is never longer than its text). Returns the length of the
// encoded text, or nothing when the text is not a formula. Allocates nothing.
std::optional<std::size_t> NormalizeInto(std::string_view text, char* out);

// The encoded formula, or kBadExpression when the text is not a formula.
std::string NormalizeFormula(std::string_view text);

}  // namespace aprox
