// Second stage of the formula engine: the tokenizer and the postfix compiler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formula/normalize.h"
#include "formula/postfix.h"

namespace aprox {

// The text with which the compiler rejects a run of digits and points that
// is not a number (more than one point, or beyond the range of a 64-bit real).
inline constexpr std::string_view kBadNumber = "Chybne cislo";

// Reads one token of an encoded text at a position counted from 1. Returns
// false, setting nothing, when the position lies outside the text. A run of
// digits and points gives kind '$' with its value and its length, or kind '#'
// (value 0, with its length) when the run is not wholly one number; any
// other character is its own kind and sets neither value nor length.
bool ReadToken(std::string_view encoded, std::int32_t position, std::uint8_t& kind, double& value,
               std::int32_t& length);

// Compiles a formula text into a postfix program. The error text becomes
// empty on success, kBadExpression or kBadNumber on failure. The program is
// written whole when the compilation reaches the end of the text (also when
// a "(" is left open, which is an error) and left untouched otherwise.
void CompileFormula(std::string_view text, std::string& error, TPostfixProgram& program);

// What a compilation came to.
enum class CompileResult : std::uint8_t {
  Compiled,       // the program is complete
  Unclosed,       // complete, but a "(" is left open
  BadNumber,      // a run of digits and points that is not a number
  BadExpression,  // rejected by the normalizer, ")" with no "(" open, or more
                  // than 255 items or operator-stack entries
};

// The error text of a result: empty for Compiled.
std::string_view CompileErrorText(CompileResult result);

// Normalizes and compiles a formula text into program, writing the items
// from index 0 on and one end marker after them; the items after that marker
// are not touched. On BadNumber and BadExpression the program may hold a
// partial result. Allocates nothing for a text of up to 512 characters.
CompileResult CompileInto(std::string_view text, TPostfixProgram& program);

}  // namespace aprox
