// Second stage of the formula engine: the tokenizer and the postfix compiler.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formula/normalize.h"
#include "formula/postfix.h"

namespace aprox {

// The text with which the compiler rejects a run of digits and points that
// is not a number (more than one point, or beyond the range of a 64-bit real).
inline constexpr std::string_view kBadNumber = "Chybne cislo";

// Reads one token of an encoded text at a position counted from 1. Returns
// false, setting nothing, when the position lies outside the text. A run of
// digits and points gives kind kNumberItem with its value and its length, or
// kind kBadNumberToken (value 0, with its length) when the run is not wholly
// one number; any other character is its own kind and sets neither value nor
// length.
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

// How much a program holds: compiled items (an end marker always follows
// them), and entries of the operator stack while it is compiled.
inline constexpr std::size_t kMaxProgramItems = kProgramSize - 1;
inline constexpr std::size_t kMaxOperatorStack = 255;

// Where in the text, and why, a compilation stopped.
enum class CompileFault : std::uint8_t {
  None,
  Normalizer,    // the normalizer's fault, in CompileTrace::normalize
  BadNumber,     // the run of digits and points that starts at `at`
  NoOpening,     // the ")" at `at`, with no "(" open
  TooManyItems,  // the item that comes from `at` would be the 256th
  TooDeep,       // the operator at `at` would be the 256th stack entry
  Unclosed,      // the "(" at `at` is left open
};

// What a caller may learn from one compilation besides its result: the
// fault, and where in the text each compiled item comes from.
struct CompileTrace {
  NormalizeTrace normalize;
  CompileFault fault = CompileFault::None;
  std::size_t at = 0;  // an index in the text
  // For each compiled item, the index in the text of the character it stands
  // for (a number: the first of its run; a function or PI: the first letter).
  std::array<std::size_t, kProgramSize> items{};
  std::vector<std::size_t> origins;  // working room of the normalizer's trace
};

// Normalizes and compiles a formula text into program, writing the items
// from index 0 on and one end marker after them; the items after that marker
// are not touched. On BadNumber and BadExpression the program may hold a
// partial result. Allocates nothing for a text of up to 512 characters and
// no trace; a trace, when given, receives where the compilation failed.
CompileResult CompileInto(std::string_view text, TPostfixProgram& program, CompileTrace* trace = nullptr);

}  // namespace aprox
