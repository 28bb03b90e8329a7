/*
 * Explains a character that a formula may not contain and, where it can, offers the whole text
 * mended. CharacterFault first handles the plain ASCII cases, then decodes the UTF-8 character at
 * i and tries superscripts, typographic operators and the root sign in turn. The first case that
 * matches returns; fix stays empty when no replacement can be built.
 */
#include "formula/character_fault.h"

#include <string>

#include "base/utf8.h"

namespace aprox {
namespace {

// Superscripts 1, 2 and 3 are encoded apart from the others, so they need their own cases; 0 and 4
// to 9 share one block where the distance from U+2070 is the digit.
int SuperscriptDigit(char32_t code) {
  switch (code) {
    case U'⁰': return 0;
    case U'¹': return 1;
    case U'²': return 2;
    case U'³': return 3;
    default: return code >= U'⁴' && code <= U'⁹' ? static_cast<int>(code - U'⁰') : -1;
  }
}

// The text with every run of white space taken out, or replaced by "*"
// where it parts two operands ("2 x" -> "2*x").
std::string WithoutSpaces(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (!IsSpace(text[i])) {
      out += text[i++];
      continue;
    }
    while (i < text.size() && IsSpace(text[i])) ++i;
    // Both neighbours must belong to operands: "2 (x" gets a "*", while "x + 1" becomes "x+1" and
    // spaces at either end just vanish.
    const bool endsOperand = !out.empty() && (IsNumberPart(out.back()) || IsLetter(out.back()) || out.back() == ')');
    const bool startsOperand = i < text.size() && (IsNumberPart(text[i]) || IsLetter(text[i]) || text[i] == '(');
    if (endsOperand && startsOperand) out += '*';
  }
  return out;
}

}  // namespace

Fault CharacterFault(std::string_view text, std::size_t i) {
  Fault fault{i, {}, {}};
  const char c = text[i];
  if (IsSpace(c)) {
    fault.problem = "mezery se ve vzorci nepíší";
    fault.fix = WithoutSpaces(text);
    return fault;
  }
  if (c == '|') {
    fault.problem = "absolutní hodnota se píše abs(…)";
    const std::size_t close = text.find('|', i + 1);
    // In "|x-1|" with i = 0 the closing bar is at 4, so the three characters between go into
    // "abs(x-1)". Without a second bar there is no fix.
    if (close != kNoIndex)
      fault.fix = Replaced(text, i, close + 1, "abs(" + std::string(text.substr(i + 1, close - i - 1)) + ")");
    return fault;
  }
  if (c == '[' || c == '{' || c == ']' || c == '}') {
    fault.problem = "závorky se píší jen kulaté, ( a )";
    // Every bracket in the text is changed, not just the one at i, so that pairs still match:
    // "[x+1]" becomes "(x+1)".
    fault.fix = text;
    for (char& bracket : fault.fix) {
      if (bracket == '[' || bracket == '{') bracket = '(';
      if (bracket == ']' || bracket == '}') bracket = ')';
    }
    return fault;
  }
  // Not a structured binding: the lambda below captures the length, which
  // clang before 16 refuses for one.
  const Utf8Char character = Utf8CharAt(text, i);
  const char32_t code = character.code;
  const std::size_t length = character.length;
  if (length == 0 || code < 0x80) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      fault.problem = "ve vzorci je neviditelný řídicí znak";
    } else if (byte >= 0x80) {
      // A lone byte of this range is not valid UTF-8, so it is not quoted in the message.
      fault.problem = "nedovolený znak";
    } else {
      fault.problem = "nedovolený znak „" + std::string(1, c) + "“";
    }
    return fault;
  }
  const auto replace = [&](std::string_view problem, std::string_view by) {
    fault.problem = problem;
    fault.fix = Replaced(text, i, i + length, by);
    return fault;
  };
  if (SuperscriptDigit(code) >= 0 || code == U'⁻') {
    std::string exponent;
    std::size_t end = i;
    bool negative = false;
    // Takes the whole run as one exponent, with a minus only in first place: "x²³" becomes "x^23"
    // and "x⁻¹" becomes "x^(-1)". A minus without digits gets no fix.
    for (;;) {
      if (end >= text.size()) break;
      const auto [next, size] = Utf8CharAt(text, end);
      if (next == U'⁻' && end == i) {
        negative = true;
      } else if (SuperscriptDigit(next) >= 0) {
        exponent += static_cast<char>('0' + SuperscriptDigit(next));
      } else {
        break;
      }
      end += size;
    }
    fault.problem = "mocnina se píše znakem ^";
    if (!exponent.empty()) fault.fix = Replaced(text, i, end, negative ? "^(-" + exponent + ")" : "^" + exponent);
    return fault;
  }
  switch (code) {
    case U'\u00A0': return replace("mezery se ve vzorci nepíší", "");
    case U'×':
    case U'·':
    case U'⋅':
    case U'∙': return replace("násobení se píše znakem *", "*");
    case U'÷':
    case U'∶': return replace("dělení se píše znakem /", "/");
    case U'−':
    case U'–':
    case U'—': return replace("minus se píše znakem -", "-");
    case U'π': return replace("π se píše pi", "pi");
    default: break;
  }
  if (code == U'√') {
    fault.problem = "odmocnina se píše sqrt(…)";
    // A root sign without a parenthesised argument after it is reported without a fix.
    if (const auto argument = Parenthesised(text, i + length)) {
      fault.fix = Replaced(text, i, argument->first, "sqrt" + argument->second);
    }
    return fault;
  }
  fault.problem = "nedovolený znak „" + std::string(text.substr(i, length)) + "“";
  return fault;
}

}  // namespace aprox
