#include "formula/normalize.h"

#include <array>
#include <cstdint>

#include "formula/postfix.h"

namespace aprox {
namespace {

// Character classes, after upper-casing and after a comma has become a point.
enum : std::uint8_t {
  kDigit = 1,
  kPoint = 2,
  kParenthesis = 4,
  kOperator = 8,
  kStartLetter = 16,     // may start a word: A C E F K L N P R S T X Y Z
  kContinueLetter = 32,  // may only continue one: B I O Q
  kVariable = 64,        // a one-letter word: K N R S T X Y Z
};
constexpr std::uint8_t kWordLetter = kStartLetter | kContinueLetter;
constexpr std::uint8_t kNumberPart = kDigit | kPoint;

constexpr std::array<std::uint8_t, 256> MakeClasses() {
  std::array<std::uint8_t, 256> classes{};
  for (unsigned char c = '0'; c <= '9'; ++c) classes[c] = kDigit;
  classes['.'] = kPoint;
  for (unsigned char c : std::string_view("()")) classes[c] = kParenthesis;
  for (unsigned char c : std::string_view("+-*/^")) classes[c] = kOperator;
  // The letters of the words: of the function names and PI, then the ones
  // that start a word, then the variables.
  const auto words = [](auto each) {
    for (const FormulaFunction& function : kFunctions) each(function.name);
    each(std::string_view("PI"));
  };
  words([&](std::string_view word) {
    for (unsigned char c : word.substr(1)) classes[c] = kContinueLetter;
  });
  words([&](std::string_view word) { classes[static_cast<unsigned char>(word.front())] = kStartLetter; });
  for (unsigned char c : kVariableLetters) classes[c] = kStartLetter | kVariable;
  return classes;
}
constexpr std::array<std::uint8_t, 256> kClasses = MakeClasses();

// Each byte as the checks see it: a to z upper-cased, a comma as a point.
constexpr std::array<unsigned char, 256> MakeNormalized() {
  std::array<unsigned char, 256> normalized{};
  for (std::size_t c = 0; c < normalized.size(); ++c) normalized[c] = static_cast<unsigned char>(c);
  for (unsigned char c = 'a'; c <= 'z'; ++c) normalized[c] = static_cast<unsigned char>(c - ('a' - 'A'));
  normalized[','] = '.';
  return normalized;
}
constexpr std::array<unsigned char, 256> kNormalized = MakeNormalized();

constexpr unsigned char Normalized(char raw) { return kNormalized[static_cast<unsigned char>(raw)]; }
constexpr std::uint8_t ClassOf(char raw) { return kClasses[Normalized(raw)]; }

// The encoding of a word of two or more letters, or 0 for a word that is
// neither PI nor a function name followed directly by "(".
std::uint8_t EncodeLongWord(std::string_view text, std::size_t begin, std::size_t end) {
  const std::size_t length = end - begin;
  if (length > kLongestFunctionName) return 0;
  std::array<char, kLongestFunctionName> word{};
  for (std::size_t k = 0; k < length; ++k) word[k] = static_cast<char>(Normalized(text[begin + k]));
  const std::string_view name(word.data(), length);
  if (name == "PI") return 'P';
  if (end == text.size() || Normalized(text[end]) != '(') return 0;
  return FunctionOpcode(name);
}

}  // namespace

// Formula := the characters of the six classes above, in which
//   a point stands between two digits or points,
//   an operator is followed by neither ")" nor an operator,
//   a word (a maximal run of word letters) is a variable, PI, or a function
//     name followed directly by "(",
//   "(" and ")" are equally many (their order is the compiler's matter).
// Encoding: a sign at the start or right after "(" is unary (minus becomes
// opNeg, plus is dropped), a function name becomes its opcode, PI the letter
// P; everything else is copied. The checks and the encoding are made in one
// scan: any failure rejects the whole text, and the fault reported is the
// first one from the left; the count of parentheses is compared after the
// scan. The empty text is rejected too: it holds no formula.
std::optional<std::size_t> NormalizeInto(std::string_view text, char* out, NormalizeTrace* trace) {
  const std::size_t size = text.size();
  const auto reject = [trace](NormalizeFault fault, std::size_t at) -> std::optional<std::size_t> {
    if (trace) {
      trace->fault = fault;
      trace->at = at;
    }
    return std::nullopt;
  };
  if (size == 0) return reject(NormalizeFault::Empty, 0);
  std::size_t* const origins = trace ? trace->origins : nullptr;
  std::size_t opening = 0;
  std::size_t closing = 0;
  std::size_t length = 0;
  std::size_t i = 0;
  while (i < size) {
    if (origins) origins[length] = i;  // whatever the character at i encodes to comes next
    const unsigned char c = Normalized(text[i]);
    const std::uint8_t cls = kClasses[c];
    if (cls & kDigit) {
      out[length++] = static_cast<char>(c);
      ++i;
    } else if (cls & kPoint) {
      if (i == 0 || i + 1 == size) return reject(NormalizeFault::Point, i);
      if (!(ClassOf(text[i - 1]) & kNumberPart) || !(ClassOf(text[i + 1]) & kNumberPart))
        return reject(NormalizeFault::Point, i);
      out[length++] = '.';
      ++i;
    } else if (cls & kParenthesis) {
      ++(c == '(' ? opening : closing);
      out[length++] = static_cast<char>(c);
      ++i;
    } else if (cls & kOperator) {
      if (i + 1 < size) {
        const unsigned char next = Normalized(text[i + 1]);
        if (next == ')' || (ClassOf(text[i + 1]) & kOperator)) return reject(NormalizeFault::AfterOperator, i + 1);
      }
      const bool unary = i == 0 || Normalized(text[i - 1]) == '(';
      if (unary && c == '-') {
        out[length++] = static_cast<char>(opNeg);
      } else if (!(unary && c == '+')) {
        out[length++] = static_cast<char>(c);
      }
      ++i;
    } else if (cls & kStartLetter) {
      std::size_t end = i + 1;
      while (end < size && (ClassOf(text[end]) & kWordLetter)) ++end;
      std::uint8_t code = 0;
      if (end - i == 1) {
        if (cls & kVariable) code = c;
      } else {
        code = EncodeLongWord(text, i, end);
      }
      if (code == 0) return reject(NormalizeFault::Word, i);
      out[length++] = static_cast<char>(code);
      i = end;
    } else {
      // B I O Q where a word would start, or a character outside the set
      return reject(cls & kContinueLetter ? NormalizeFault::Word : NormalizeFault::Character, i);
    }
  }
  if (opening != closing) return reject(NormalizeFault::Unbalanced, size);
  return length;
}

std::string NormalizeFormula(std::string_view text) {
  std::string encoded(text.size(), '\0');
  const std::optional<std::size_t> length = NormalizeInto(text, encoded.data());
  if (!length) return std::string(kBadExpression);
  encoded.resize(*length);
  return encoded;
}

}  // namespace aprox
