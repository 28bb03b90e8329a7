// Texts made while compiling, so that a text of a constant table can name a
// bound (a range, a size) from the constant that sets it: "2 až 15" from the
// least and the most points, and never says another number than the program
// keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace aprox {

// A text of N bytes and a closing NUL, as a table of C strings keeps it.
template <std::size_t N>
struct ConstText {
  static constexpr std::size_t kSize = N;
  char chars[N + 1] = {};

  constexpr ConstText() = default;
  constexpr ConstText(const char (&text)[N + 1]) {  // NOLINT: a literal stands for its text
    for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
  constexpr const char* CStr() const { return chars; }
  constexpr operator std::string_view() const { return {chars, N}; }  // NOLINT: it is a text
};
template <std::size_t N>
ConstText(const char (&)[N]) -> ConstText<N - 1>;

// The texts and literals one after another.
template <typename... Parts>
constexpr auto Joined(const Parts&... parts) {
  constexpr std::size_t kSize = (decltype(ConstText(parts))::kSize + ...);
  ConstText<kSize> joined;
  std::size_t at = 0;
  const auto append = [&](std::string_view part) {
    for (const char c : part) joined.chars[at++] = c;
  };
  (append(ConstText(parts)), ...);
  return joined;
}

// A whole number in decimal; with grouped, the digits of a number of five
// or more in groups of three parted by a narrow no-break space (U+202F), as
// Czech writes them: "32 767", but "1000".
template <std::uint64_t Value, bool grouped = false>
constexpr auto DecimalText() {
  constexpr auto digitCount = [] {
    std::size_t count = 1;
    for (std::uint64_t rest = Value; rest >= 10; rest /= 10) ++count;
    return count;
  };
  constexpr std::size_t kDigits = digitCount();
  constexpr std::string_view kSpace = "\u202F";
  constexpr std::size_t kGaps = grouped && kDigits >= 5 ? (kDigits - 1) / 3 : 0;
  ConstText<kDigits + kGaps * kSpace.size()> text;
  std::uint64_t rest = Value;
  std::size_t at = kDigits + kGaps * kSpace.size();
  for (std::size_t digit = 0; digit < kDigits; ++digit) {
    if (kGaps > 0 && digit > 0 && digit % 3 == 0) {
      at -= kSpace.size();
      for (std::size_t k = 0; k < kSpace.size(); ++k) text.chars[at + k] = kSpace[k];
    }
    text.chars[--at] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  return text;
}

}  // namespace aprox
