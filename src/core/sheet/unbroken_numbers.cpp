#include "sheet/unbroken_numbers.h"

#include <array>

#include "sheet/html_escaped.h"

namespace aprox {
namespace {

constexpr std::array<std::string_view, 3> kSigns = {"-", "+", "−"};
constexpr std::array<std::string_view, 2> kTimes = {"·", "×"};
constexpr std::array<std::string_view, 12> kSuperscripts = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹", "⁻", "⁺"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool DigitAt(std::string_view text, std::size_t at) { return at < text.size() && IsDigit(text[at]); }

// The length of the one of the marks that text has at `at` followed by a
// digit; 0 for none.
template <std::size_t N>
std::size_t MarkBeforeDigit(std::string_view text, std::size_t at, const std::array<std::string_view, N>& marks) {
  for (const std::string_view mark : marks) {
    if (text.substr(at).starts_with(mark) && DigitAt(text, at + mark.size())) return mark.size();
  }
  return 0;
}

// The length of the number that begins at `at`: a digit, or a sign before
// a digit that does not follow a word or a closing parenthesis (the minus
// of "x-1" is an operator); 0 for none.
std::size_t NumberAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  if (!DigitAt(text, at)) {
    const bool afterOperand = at > 0 && (IsAsciiAlnum(text[at - 1]) || text[at - 1] == ')');
    const std::size_t sign = afterOperand ? 0 : MarkBeforeDigit(text, at, kSigns);
    if (sign == 0) return 0;
    end += sign;
  }
  while (end < text.size()) {
    const char c = text[end];
    if (IsDigit(c)) {
      ++end;
    } else if ((c == '.' || c == ',') && DigitAt(text, end + 1)) {
      ++end;
    } else if ((c == 'e' || c == 'E') && DigitAt(text, end + 1)) {
      ++end;
    } else if ((c == 'e' || c == 'E') && MarkBeforeDigit(text, end + 1, kSigns) > 0) {
      end += 1 + MarkBeforeDigit(text, end + 1, kSigns);
    } else if (const std::size_t times = MarkBeforeDigit(text, end, kTimes)) {
      end += times;
    } else {
      std::size_t superscript = 0;
      for (const std::string_view mark : kSuperscripts) {
        if (text.substr(end).starts_with(mark)) superscript = mark.size();
      }
      if (superscript == 0) break;
      end += superscript;
    }
  }
  return end - at;
}

}  // namespace

std::string UnbrokenNumbersHtml(std::string_view text) {
  std::string html;
  std::size_t plain = 0;  // the start of the text not yet written
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = NumberAt(text, at);
    if (length <= 1) {
      at += length == 0 ? 1 : length;
      continue;
    }
    html += HtmlEscaped(text.substr(plain, at - plain));
    html += "<span style='";
    html += kNoBreakStyle;
    html += "'>";
    html += HtmlEscaped(text.substr(at, length));
    html += "</span>";
    at += length;
    plain = at;
  }
  html += HtmlEscaped(text.substr(plain));
  return html;
}

}  // namespace aprox
