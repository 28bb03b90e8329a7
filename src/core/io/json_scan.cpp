/*
 * Scans JSON text by hand, building no values, on both sides of the parser's run in ReadLesson.
 * Before it, PatchHugeNumbers steps over strings, has NumberEnd delimit each number and IsHuge
 * judge it, and overwrites the huge ones at equal length, so a byte offset in the patched text
 * also holds in the original. After a failed parse, EndBeforeToken moves the offset of an
 * unexpected token back, and LineAndColumn words the place for the message.
 */
#include "io/json_scan.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "base/chars_to_real.h"
#include "base/utf8.h"

namespace aprox::io {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of a number as JSON writes it, starting at i, or i when there is
// none: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
std::size_t NumberEnd(std::string_view text, std::size_t i) {
  const auto digits = [&](std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
  };
  const std::size_t start = i;
  if (i < text.size() && text[i] == '-') ++i;
  if (i >= text.size() || !IsDigit(text[i])) return start;
  // A leading 0 stands alone: in "012" the number ends after the 0.
  i = text[i] == '0' ? i + 1 : digits(i);
  if (i < text.size() && text[i] == '.') {
    const std::size_t after = digits(i + 1);
    // A point or an exponent without digits spoils the whole number: "1." and "1e+" give start,
    // not the end of the 1.
    if (after == i + 1) return start;
    i = after;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t at = i + 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t after = digits(at);
    if (after == at) return start;
    i = after;
  }
  return i;
}

// Whether a well-formed number lies beyond the range of a 64-bit real (one
// too small for it reads as 0 and is kept).
bool IsHuge(std::string_view number) {
  double value = 0;
  const auto [end, error] =
      CharsToReal(number.data(), number.data() + number.size(), value, std::chars_format::general);
  if (error != std::errc::result_out_of_range) return false;
  // Out of range either way: a huge one has a first significant digit
  // before the point whose place, with the exponent, is far above 0.
  const std::size_t exponent_at = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, exponent_at);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  // For "1e400" this is 1 - 0 = 1, and the exponent makes it 401: huge. For "0.001e-400" it is 1 -
  // 4 = -3, then -403: too small.
  long long place = static_cast<long long>(point) - static_cast<long long>(first);  // > 0: before the point
  if (exponent_at != std::string_view::npos) {
    std::string_view exponent = number.substr(exponent_at + 1);
    const bool negative = !exponent.empty() && exponent.front() == '-';
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) exponent.remove_prefix(1);
    long long value_of_exponent = 0;
    // The cap keeps a long row of exponent digits from overflowing, yet outweighs any mantissa
    // that fits in kMaxInputBytes.
    for (const char c : exponent) value_of_exponent = std::min(value_of_exponent * 10 + (c - '0'), 1'000'000'000LL);
    place += negative ? -value_of_exponent : value_of_exponent;
  }
  return place > 0;
}

// Looks only at the byte before i, so digits or an "n" in the middle of a malformed word are not
// taken for a value.
bool StartsValue(std::string_view text, std::size_t i) {
  if (i == 0) return true;
  const char before = text[i - 1];
  return before == ' ' || before == '\t' || before == '\n' || before == '\r' || before == '[' || before == ',' ||
         before == ':';
}

}  // namespace

PatchedNumbers PatchHugeNumbers(std::string_view text) {
  PatchedNumbers patched;
  std::size_t nulls = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      // A string: up to its closing quote, over escaped characters.
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
      ++i;
      continue;
    }
    if (c == 'n' && StartsValue(text, i) && text.substr(i, 4) == "null") {
      ++nulls;
      i += 4;
      continue;
    }
    if ((c == '-' || IsDigit(c)) && StartsValue(text, i)) {
      const std::size_t end = NumberEnd(text, i);
      // The length test keeps end - i - 4 below from wrapping; even "1e309" has five characters,
      // so "null" fits.
      if (end >= i + 4 && IsHuge(text.substr(i, end - i))) {
        if (patched.text.empty()) patched.text = std::string(text);
        patched.text.replace(i, end - i, "null" + std::string(end - i - 4, ' '));
        // The replaced number takes an ordinal and counts as a null itself, because the parser
        // will meet it as one; LessonSax counts the same way.
        patched.ordinals.push_back(nulls++);
      }
      // NumberEnd gives i back for a malformed number, so one byte is stepped over to keep the
      // loop moving.
      i = std::max(end, i + 1);
      continue;
    }
    ++i;
  }
  return patched;
}

std::size_t EndBeforeToken(std::string_view text, std::size_t tokenEnd) {
  std::size_t at = std::min(tokenEnd, text.size());
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  // A tokenEnd past the text means the parser ran out of input: there is no token to step over,
  // only trailing blanks. Otherwise, in {"a": 1 "b" with tokenEnd 11, the string's opening quote
  // is at 8 and the result is 7, just after the 1.
  if (tokenEnd <= text.size() && at > 0) {
    const char last = text[at - 1];
    if (last == '"') {
      // Back to the quote that opens the string: one not escaped.
      for (--at; at > 0; --at) {
        if (text[at - 1] != '"') continue;
        // An odd run of backslashes escapes the quote, an even one only escapes itself.
        std::size_t backslashes = 0;
        while (at - 1 > backslashes && text[at - 2 - backslashes] == '\\') ++backslashes;
        if (backslashes % 2 == 0) {
          --at;
          break;
        }
      }
    } else if (std::string_view("{}[],:").find(last) != std::string_view::npos) {
      --at;
    } else {
      while (at > 0 && !blank(text[at - 1]) &&
             std::string_view("{}[],:\"").find(text[at - 1]) == std::string_view::npos) {
        --at;
      }
    }
  }
  while (at > 0 && blank(text[at - 1])) --at;
  return at;
}

std::string LineAndColumn(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  const std::size_t newline = before.rfind('\n');
  const std::string_view line_so_far = newline == std::string_view::npos ? before : before.substr(newline + 1);
  const auto line = 1 + std::count(before.begin(), before.end(), '\n');
  const auto column =
      1 + std::count_if(line_so_far.begin(), line_so_far.end(), [](char c) { return !IsUtf8Continuation(c); });
  return "řádek " + std::to_string(line) + ", sloupec " + std::to_string(column);
}

}  // namespace aprox::io
