// Third stage of the formula engine: the postfix evaluator, and the engine's
// entry point EvaluateFormula.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formula/formula_vars.h"
#include "formula/postfix.h"

namespace aprox {

// The evaluator's error texts; evaluate.cpp says when each is raised.
enum class EvaluationError : std::uint8_t {
  BadExpression,  // an operator without its operands, or not one value at the end
  DivisionByZero,
  BadPowerBase,
  BadLogArgument,
  UndefinedTangent,
  NegativeRoot,
  BadArcsinArgument,
  BadArccosArgument,
  BadFactorialArgument,
};

inline constexpr std::array<std::string_view, 9> kEvaluationErrorTexts = {
    "Chybný výraz",
    "Dělení nulou",
    "Nepřípustný základ reálné mocniny",
    "Nepřípustný argument logaritmu",
    "Nedefinovaný tangens",
    "Záporný argument odmocniny",
    "Nepřípustný argument arcsin",
    "Nepřípustný argument arccos",
    "Nepřípustný argument faktoriálu",
};

constexpr std::string_view TextOf(EvaluationError error) {
  return kEvaluationErrorTexts[static_cast<std::size_t>(error)];
}

// What an item does on the evaluator's stack: a value (a number or a
// variable) pushes one; a function or the negation takes one and pushes its
// result; an operator takes two and pushes one. The evaluator refuses a kind
// no compiler emits (Foreign) as "Chybný výraz".
enum class Arity : std::uint8_t { Value, OneOperand, TwoOperands, Foreign };

constexpr Arity ArityOf(std::uint8_t kind) {
  const char c = static_cast<char>(kind);
  if (kind == kNumberItem || (c != '\0' && kVariableLetters.find(c) != std::string_view::npos)) return Arity::Value;
  if (c != '\0' && std::string_view("+-*/^").find(c) != std::string_view::npos) return Arity::TwoOperands;
  if (kind >= opNeg && kind <= opFact) return Arity::OneOperand;
  return Arity::Foreign;
}

// Runs a compiled program for the current formula variables. An error text
// arriving as "Chybny vyraz" or "Chybne cislo" (a failed compilation) is left
// as it is and nothing is evaluated; any other is cleared first. On return
// the error text is empty or one of kEvaluationErrorTexts. The value means
// something only when it is empty; with an error it is 0, except for a
// program that leaves more than one value, whose top value is returned.
// Overflow and division by zero beyond the evaluator's own checks raise the
// exceptions of base/arith_fault.h.
double EvaluatePostfix(TPostfixProgram program, std::string& error, const FormulaVars& vars);

// Compiles the formula text and evaluates it: the value, and an error text
// that is empty, one of the compiler's or one of the evaluator's. Nothing is
// kept between calls; nothing is allocated but a non-empty error text (and a
// buffer for a text longer than 512 characters).
double EvaluateFormula(std::string_view text, std::string& error, const FormulaVars& vars);

// x to the whole power n by |n| products, each rounded to a 64-bit real, and
// for a negative n the reciprocal of that product; IntPower(0, x) is 1. Takes
// at most 12288 products one by one (evaluate.cpp tells how it goes on).
double IntPower(std::int32_t n, double x);

// The largest n whose factorial lies within the 64-bit range.
constexpr double kLargestFactorial = 170;

// n! for a whole n >= 0, the exact product rounded once to the nearest
// 64-bit real (ties to even); beyond kLargestFactorial a FloatOverflow.
double Factorial(double n);

}  // namespace aprox
