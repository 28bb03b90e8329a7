// Opcodes, function names and the postfix program format.
#pragma once

#include <array>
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

inline constexpr std::array<std::string_view, 12> FunctionNames = {
    "ABS", "SIN", "SQR", "SQRT", "COS", "ARCTAN", "ARCSIN", "ARCCOS", "EXP", "LN", "TAN", "FA"};

struct TPostfixItem {
  std::uint8_t Kind = '%';
  double Value = 0;
};

inline constexpr int kProgramSize = 256;
using TPostfixProgram = std::array<TPostfixItem, kProgramSize>;

}  // namespace aprox
