// First stage of the formula engine: checks the text of f(x) and encodes it
// for the compiler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aprox {

// The one text with which the first two stages reject a formula. Written
// without diacritics; it can never be an encoded formula, which holds no
// lower-case letter and no space.
inline constexpr std::string_view kBadExpression = "Chybny vyraz";

// Why the normalizer rejects a text.
enum class NormalizeFault : std::uint8_t {
  None,
  Empty,
  Character,      // a character outside the allowed set
  Point,          // a point not between two digits or points
  AfterOperator,  // an operator followed by ")" or by another operator
  Word,           // a word that is not a variable, PI, or a function name and "("
  Unbalanced,     // "(" and ")" not equally many
};

// What a caller may learn from one normalization besides its result.
struct NormalizeTrace {
  // When set, room for text.size() entries: receives, for each encoded
  // character, the index in the text of the character it stands for.
  std::size_t* origins = nullptr;
  NormalizeFault fault = NormalizeFault::None;
  std::size_t at = 0;  // the index in the text where the fault lies (text.size() for Unbalanced)
};

// Encodes the text into out, which must hold room for text.size() characters
// (an encoding is never longer than its text). Returns the length of the
// encoded text, or nothing when the text is not a formula; the scan stops at
// the first fault from the left, which the trace, when given, receives.
// Allocates nothing.
std::optional<std::size_t> NormalizeInto(std::string_view text, char* out, NormalizeTrace* trace = nullptr);

// The encoded formula, or kBadExpression when the text is not a formula.
std::string NormalizeFormula(std::string_view text);

}  // namespace aprox
