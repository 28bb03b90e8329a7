#include "io/number_text.h"

#include <algorithm>
#include <cstdint>

#include "base/text_to_real.h"
#include "base/utf8.h"

namespace aprox::io {

std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The panel's own reading, without what it forgives in a typed text: spaces
// around the number, a decimal comma, the empty text.
bool IsNumberText(std::string_view text) {
  return !text.empty() && text.front() != ' ' && text.back() != ' ' && text.find(',') == std::string_view::npos &&
         IsWholeNumber(text);
}

std::string WithDecimalPoints(std::string_view text) {
  std::string result(text);
  std::replace(result.begin(), result.end(), ',', '.');
  return result;
}

std::size_t FirstBadUtf8Line(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8Length(text, i);
    if (length == 0) return LineOfOffset(text, i);
    i += length;
  }
  return 0;
}

std::string NotTextProblem(std::string_view bytes) {
  // UTF-16 writes every character of the ASCII range as that byte and a 0.
  const auto zeros = std::count(bytes.begin(), bytes.end(), '\0');
  const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
                     (zeros > 0 && static_cast<std::size_t>(zeros) * 4 >= bytes.size());
  if (utf16) return "soubor je v kódování UTF-16, program čte jen UTF-8";
  if (zeros > 0) return "řádek " + std::to_string(LineOfOffset(bytes, bytes.find('\0'))) + ": v textu je nulový bajt";
  return {};
}

std::string EncodingProblem(std::string_view bytes) {
  if (std::string problem = NotTextProblem(bytes); !problem.empty()) return problem;
  if (const std::size_t bad = FirstBadUtf8Line(bytes); bad != 0) {
    return "řádek " + std::to_string(bad) + ": text není v kódování UTF-8";
  }
  return {};
}

std::size_t LineOfOffset(std::string_view text, std::size_t offset) {
  const std::size_t end = std::min(offset, text.size());
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

std::string_view WithoutBom(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  return text;
}

}  // namespace aprox::io
