// A fault found in a formula text, and what the finders of faults share:
// the classes of its characters and the making of a corrected text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace aprox {

// No index in a text: where no operand starts, no group closes.
inline constexpr std::size_t kNoIndex = std::string_view::npos;

// A fault found in a text: the index of the byte where it lies, what is wrong,
// and the corrected text (empty where no usual fix is known), with a second
// reading of it where the text has two.
struct Fault {
  Fault(std::size_t at_, std::string problem_, std::string fix_)
      : at(at_), problem(std::move(problem_)), fix(std::move(fix_)) {}
  std::size_t at;
  std::string problem;
  std::string fix;
  std::string otherFix;
};

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsNumberPart(char c) { return IsDigit(c) || c == '.' || c == ','; }
constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

std::string UpperCased(std::string_view text);

// The text with [begin, end) replaced.
std::string Replaced(std::string_view text, std::size_t begin, std::size_t end, std::string_view by);

// Whether an upper-cased name is one of the language's functions.
bool IsFunctionName(std::string_view upper);

// The operand from begin, with a sign in front of it, in parentheses unless
// it is a group already, and the index after it; nothing where no operand
// starts there. An operand is a number, a name (a function name with its
// parenthesised argument), or a parenthesised group.
std::optional<std::pair<std::size_t, std::string>> Parenthesised(std::string_view text, std::size_t begin);

}  // namespace aprox
