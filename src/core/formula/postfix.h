// Opcodes, function names and the postfix program format.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace aprox {

inline constexpr std::uint8_t opNeg = 0xC7;
inline constexpr std::uint8_t opSin = 0xC8;
inline constexpr std::uint8_t opCos = 0xC9;
inline constexpr std::uint8_t opExp = 0xCA;
inline constexpr std::uint8_t opLn = 0xCB;
inline constexpr std::uint8_t opArctan = 0xCC;
inline constexpr std::uint8_t opTan = 0xCD;
inline constexpr std::uint8_t opSqr = 0xCE;
inline constexpr std::uint8_t opSqrt = 0xCF;
inline constexpr std::uint8_t opAbs = 0xD0;
inline constexpr std::uint8_t opArcsin = 0xD1;
inline constexpr std::uint8_t opArccos = 0xD2;
inline constexpr std::uint8_t opFact = 0xD3;

// The language's functions: each name, upper-cased, with its opcode. The
// normalizer encodes a name by it, the compiler knows a function's opcode by
// it and the diagnosis knows a function's name by it.
struct FormulaFunction {
  std::string_view name;
  std::uint8_t opcode;
};
inline constexpr std::array<FormulaFunction, 12> kFunctions{{
    {"ABS", opAbs},
    {"SIN", opSin},
    {"SQR", opSqr},
    {"SQRT", opSqrt},
    {"COS", opCos},
    {"ARCTAN", opArctan},
    {"ARCSIN", opArcsin},
    {"ARCCOS", opArccos},
    {"EXP", opExp},
    {"LN", opLn},
    {"TAN", opTan},
    {"FA", opFact},
}};

inline constexpr std::size_t kLongestFunctionName = [] {
  std::size_t longest = 0;
  for (const FormulaFunction& function : kFunctions) longest = std::max(longest, function.name.size());
  return longest;
}();

// The opcode of an upper-cased function name; 0 for any other word.
constexpr std::uint8_t FunctionOpcode(std::string_view upper) {
  for (const FormulaFunction& function : kFunctions) {
    if (function.name == upper) return function.opcode;
  }
  return 0;
}

constexpr bool IsFunctionOpcode(std::uint8_t kind) {
  for (const FormulaFunction& function : kFunctions) {
    if (function.opcode == kind) return true;
  }
  return false;
}

// The kinds of items that are no character of the formula: an operator
// ("+-*/^") and a variable (a letter of kVariableLetters) are items of their
// own character's kind, a function is one of the opcodes above.
enum ItemKind : std::uint8_t {
  kNumberItem = '$',      // a number, or PI, with its value
  kEndItem = '%',         // the end of the program
  kBadNumberToken = '#',  // a run of digits and points that is not a number; never compiled
};

// The one-letter variables of the language, upper-cased.
inline constexpr std::string_view kVariableLetters = "KNRSTXYZ";

struct TPostfixItem {
  std::uint8_t Kind = kEndItem;
  double Value = 0;
};

inline constexpr int kProgramSize = 256;
using TPostfixProgram = std::array<TPostfixItem, kProgramSize>;

}  // namespace aprox
