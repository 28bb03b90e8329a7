/*
 * Judges whether bytes are readable text and whether a text is a plain number, and swaps decimal
 * commas and points. EncodingProblem asks NotTextProblem first and FirstBadUtf8Line second, so a
 * picture or a workbook is named as what it is instead of being reported as bad UTF-8. Line
 * numbers in the messages come from LineOfOffset. Nothing here keeps state, and a returned
 * string_view points into the caller's buffer, which must outlive it.
 */
#include "io/number_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/text_to_real.h"
#include "base/utf8.h"

namespace aprox::io {
namespace {

constexpr std::string_view kUtf16 =
    "soubor je v kódování UTF-16; uložte ho v kódování UTF-8 (body ze sešitu jako CSV UTF-8)";
constexpr std::string_view kBinary = "soubor není text, jsou v\u00A0něm binární data";

}  // namespace

// A CR is not a blank here, so a caller that splits at LF has to take it off itself.
std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The panel's own reading, without what it forgives in a typed text: spaces
// around the number, a decimal comma, the empty text.
bool IsNumberText(std::string_view text) {
  // The empty test must come first, as front() and back() need a character.
  return !text.empty() && text.front() != ' ' && text.back() != ' ' && text.find(',') == std::string_view::npos &&
         IsWholeNumber(text);
}

std::string WithDecimalPoints(std::string_view text) {
  std::string result(text);
  std::replace(result.begin(), result.end(), ',', '.');
  return result;
}

std::string WithDecimalCommas(std::string_view text) {
  std::string result(text);
  std::replace(result.begin(), result.end(), '.', ',');
  return result;
}

std::size_t FirstBadUtf8Line(std::string_view text) {
  // A length of 0 marks a byte that starts no valid character; otherwise i moves by whole
  // characters. Lines count from 1, which leaves 0 free to mean that all is valid.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8Length(text, i);
    if (length == 0) return LineOfOffset(text, i);
    i += length;
  }
  return 0;
}

std::string NotTextProblem(std::string_view bytes) {
  // Files that are no text, known by their first bytes.
  struct Signature {
    // The length is taken up to the literal's first NUL, so a signature with a zero byte in it
    // would be cut short.
    std::string_view start;
    std::string_view what;
  };
  static constexpr std::array<Signature, 7> kSignatures{{
      {"\x89PNG\r\n\x1A\n", "je to obrázek PNG, ne text"},
      {"\xFF\xD8\xFF", "je to obrázek JPEG, ne text"},
      {"GIF8", "je to obrázek GIF, ne text"},
      {"%PDF-", "je to dokument PDF, ne text"},
      {"PK\x03\x04",
       "je to sešit tabulkového procesoru (.xlsx, .ods) nebo jiný archiv ZIP, ne text; body ze sešitu uložte jako CSV"},
      {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1",
       "je to sešit .xls nebo jiný dokument starého binárního formátu, ne text; body ze sešitu uložte jako CSV"},
      {"\x1F\x8B", "je to archiv gzip, ne text"},
  }};
  for (const Signature& signature : kSignatures) {
    if (bytes.starts_with(signature.start)) return std::string(signature.what);
  }
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return std::string(kUtf16);
  // UTF-16 writes every character of the ASCII range as that byte and a 0:
  // a zero in every other byte. Zeros as many anywhere else are binary data.
  std::array<std::size_t, 2> zeros{};
  for (std::size_t i = 0; i < bytes.size(); ++i) zeros[i % 2] += bytes[i] == '\0' ? 1 : 0;
  const std::size_t all = zeros[0] + zeros[1];
  if (all == 0) return {};
  // A quarter is enough, because UTF-16 characters outside the low range may hold no zero byte.
  // "1;2" in little-endian UTF-16 is 6 bytes with 3 zeros, all at odd offsets: 12 >= 6 and
  // zeros[0] is 0, so it is UTF-16. With zeros at both even and odd offsets it is binary.
  if (all * 4 >= bytes.size()) return std::string(zeros[0] == 0 || zeros[1] == 0 ? kUtf16 : kBinary);
  // At least one zero exists here, so find cannot give npos.
  return "řádek " + std::to_string(LineOfOffset(bytes, bytes.find('\0'))) + ": v textu je nulový bajt";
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
  // An LF belongs to the line it ends, as only those before the offset are counted.
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

std::string_view WithoutBom(std::string_view text) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  return text;
}

}  // namespace aprox::io
