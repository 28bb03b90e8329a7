#include "formula/formula_fault.h"

#include "formula/postfix.h"

namespace aprox {
namespace {

// The index after the ")" that closes the "(" at open, or kNoIndex.
std::size_t AfterGroup(std::string_view text, std::size_t open) {
  std::size_t depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i + 1;
  }
  return kNoIndex;
}

// The end of one simple operand from begin: a number, a name (a function
// name with its parenthesised argument), or a parenthesised group; kNoIndex
// where none starts there.
std::size_t OperandEnd(std::string_view text, std::size_t begin) {
  if (begin >= text.size()) return kNoIndex;
  std::size_t end = begin;
  if (IsNumberPart(text[begin])) {
    while (end < text.size() && IsNumberPart(text[end])) ++end;
    return end;
  }
  if (text[begin] == '(') return AfterGroup(text, begin);
  if (!IsLetter(text[begin])) return kNoIndex;
  while (end < text.size() && IsLetter(text[end])) ++end;
  if (end < text.size() && text[end] == '(' && IsFunctionName(UpperCased(text.substr(begin, end - begin)))) {
    return AfterGroup(text, end);
  }
  return end;
}

}  // namespace

std::string UpperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = Upper(c);
  return upper;
}

std::string Replaced(std::string_view text, std::size_t begin, std::size_t end, std::string_view by) {
  std::string fixed(text.substr(0, begin));
  fixed += by;
  fixed += text.substr(end);
  return fixed;
}

bool IsFunctionName(std::string_view upper) { return FunctionOpcode(upper) != 0; }

std::optional<std::pair<std::size_t, std::string>> Parenthesised(std::string_view text, std::size_t begin) {
  const std::size_t start = begin < text.size() && (text[begin] == '-' || text[begin] == '+') ? begin + 1 : begin;
  const std::size_t end = OperandEnd(text, start);
  if (end == kNoIndex) return std::nullopt;
  const std::string_view operand = text.substr(begin, end - begin);
  if (start == begin && text[begin] == '(') return std::pair{end, std::string(operand)};
  return std::pair{end, "(" + std::string(operand) + ")"};
}

}  // namespace aprox
