#include "formula/shape_fault.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "formula/evaluate.h"

namespace aprox {
namespace {

// The first index where an operand begins right after another has ended
// ("x2", "2(x+1)", "(x)sin(x)"), in a text the compiler took; kNoIndex for none.
std::size_t OperandsMeet(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char before = text[i - 1];
    const char c = text[i];
    const bool starts = IsNumberPart(c) || IsLetter(c) || c == '(';
    if (!starts || (IsNumberPart(before) && IsNumberPart(c)) || (IsLetter(before) && IsLetter(c))) continue;
    if (before == ')' || IsNumberPart(before)) return i;
    if (!IsLetter(before)) continue;
    std::size_t name = i - 1;
    while (name > 0 && IsLetter(text[name - 1])) --name;
    const bool function = c == '(' && IsFunctionName(UpperCased(text.substr(name, i - name)));
    if (!function) return i;
  }
  return kNoIndex;
}

}  // namespace

// A compiled program whose operands do not match its operators, followed as
// the evaluator follows it: each value on the stack remembers the first and
// the last index in the text of the items it was made of.
std::optional<Fault> ShapeFault(std::string_view text, const TPostfixProgram& program,
                                const std::array<std::size_t, kProgramSize>& origins) {
  struct Span {
    std::size_t first;
    std::size_t last;
  };
  std::array<Span, kProgramSize> stack;
  std::size_t depth = 0;
  for (std::size_t i = 0; i < program.size() && program[i].Kind != kEndItem; ++i) {
    const std::uint8_t kind = program[i].Kind;
    const std::size_t at = origins[i];
    const Arity arity = ArityOf(kind);
    if (arity == Arity::Value) {
      stack[depth++] = {at, at};
    } else if (arity == Arity::TwoOperands) {
      if (depth < 2) {
        const std::string op(1, static_cast<char>(kind));
        if (at + 1 == text.size()) return Fault{at, "za znaménkem „" + op + "“ chybí číslo nebo proměnná", {}};
        if (at == 0 || text[at - 1] == '(')
          return Fault{at, "před znaménkem „" + op + "“ chybí číslo nebo proměnná", {}};
        return Fault{at, "znaménku „" + op + "“ chybí číslo nebo proměnná", {}};
      }
      --depth;
      stack[depth - 1] = {std::min(stack[depth - 1].first, stack[depth].first),
                          std::max(stack[depth - 1].last, stack[depth].last)};
    } else {
      if (depth < 1) {
        if (kind == opNeg) return Fault{at, "za znaménkem „-“ chybí číslo nebo proměnná", {}};
        std::size_t end = at;
        while (end < text.size() && IsLetter(text[end])) ++end;
        return Fault{at, "funkci " + std::string(text.substr(at, end - at)) + " chybí argument", {}};
      }
      stack[depth - 1] = {std::min(stack[depth - 1].first, at), std::max(stack[depth - 1].last, at)};
    }
  }
  if (depth == 1) return std::nullopt;
  if (depth == 0) {
    const std::size_t empty = text.find("()");
    if (empty != kNoIndex) return Fault{empty + 1, "v závorkách nic není", {}};
    return Fault{0, "ve vzorci chybí číslo nebo proměnná", {}};
  }
  // Two values side by side: the operator is missing where one operand ends
  // and the next begins, or else after the first value on the stack.
  std::size_t end = OperandsMeet(text);
  if (end == kNoIndex) {
    end = stack[0].last;
    if (IsNumberPart(text[end])) {
      while (end < text.size() && IsNumberPart(text[end])) ++end;
    } else if (IsLetter(text[end])) {
      while (end < text.size() && IsLetter(text[end])) ++end;
    } else {
      ++end;
    }
    while (end < text.size() && text[end] == ')') ++end;
    if (end >= text.size()) end = stack[1].first;
  }
  Fault fault{end, "chybí znaménko operace, například * pro násobení", Replaced(text, end, end, "*")};
  // A variable with a digit after it is as often meant as a power: "x2".
  if (IsLetter(text[end - 1]) && IsDigit(text[end])) fault.otherFix = Replaced(text, end, end, "^");
  return fault;
}

}  // namespace aprox
