// Reals to text and back through the libraries that serve every target,
// against the desktop's standard library, whose results they must repeat.
#include "base/real_text.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>

#include "base/chars_to_real.h"

namespace aprox {
namespace {

// to_chars writes no closing NUL, so the text ends at result.ptr. Fixed notation is long near the
// bottom of the range: 5e-324 takes 326 characters, which the buffer holds.
std::string StandardText(double value, std::chars_format format) {
  std::array<char, 400> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
  return std::string(buffer.data(), result.ptr);
}

TEST(RealText, ShortestAndFixedTextsMatchTheStandardLibrary) {
  // The fixed seed gives the same values in every run, and a failure prints the bits, from which
  // the value can be rebuilt exactly.
  std::mt19937_64 random(5);
  for (int i = 0; i < 300'000; ++i) {
    std::uint64_t bits = random();
    if (i % 4 == 0) bits &= ~(std::uint64_t{0x7FF} << 52);  // denormals
    // bits >> 58 is between 0 and 63, so the binary exponent runs from -30 to 33 and the values
    // from about 1e-9 to 1.7e10. Sign and fraction stay random.
    if (i % 4 == 1)
      bits = (bits & ~(std::uint64_t{0x7FF} << 52)) | (std::uint64_t{1023 + (bits >> 58) % 80 - 30} << 52);  // everyday
    // Clears up to 52 low bits, which lie in the fraction, so sign and exponent stay. A shift by
    // 52 leaves a power of two.
    if (i % 8 == 2) bits &= ~std::uint64_t{0} << (random() % 53);  // short digits
    const auto value = std::bit_cast<double>(bits);
    // Random bits can have an exponent of all ones, which means infinity or NaN.
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(ShortestText(value), StandardText(value, std::chars_format::general)) << bits;
    ASSERT_EQ(FixedText(value), StandardText(value, std::chars_format::fixed)) << bits;
  }
  for (const double value : {0.0, -0.0, 1e5, 123456.0, 1e6, 1e-4, 1e-5, 1e21, 5e-324, 1.7976931348623157e308}) {
    EXPECT_EQ(ShortestText(value), StandardText(value, std::chars_format::general)) << value;
    EXPECT_EQ(FixedText(value), StandardText(value, std::chars_format::fixed)) << value;
  }
}

// Random numbers as typed: digits around a point, an exponent now and then,
// and the edges of the range, underflow and overflow among them.
std::string RandomNumberText(std::mt19937_64& random) {
  // Half the smallest denormal lies between the two texts that begin with 2.47: the first rounds
  // to zero, the second up to 4.9e-324. Likewise 1.7976931348623157e308 is the largest double, and
  // the text ending in 159e308 is past the point where rounding overflows.
  static const char* const kEdges[] = {"1e-400",
                                       "2.4703282292062327e-324",
                                       "2.4703282292062328e-324",
                                       "4.9e-324",
                                       "1.7976931348623157e308",
                                       "1.7976931348623159e308",
                                       "1e309",
                                       "0e-999",
                                       "0.000",
                                       "00012",
                                       ".5",
                                       "5.",
                                       "0.0000000000000000000000001e-300"};
  if (random() % 20 == 0) return kEdges[random() % std::size(kEdges)];
  std::string text;
  const int whole = static_cast<int>(random() % 20);
  const int fraction = static_cast<int>(random() % 20);
  for (int i = 0; i < whole; ++i) text += static_cast<char>('0' + random() % 10);
  if (fraction > 0 || whole == 0) text += '.';
  for (int i = 0; i < fraction; ++i) text += static_cast<char>('0' + random() % 10);
  // With no digits on either side the text is a lone "." so far, which is no number; this makes it
  // ".7".
  if (whole == 0 && fraction == 0) text += '7';
  // Exponents from -350 to 349 reach beyond both ends of the range of a double.
  if (random() % 3 == 0) text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
  return text;
}

TEST(CharsToReal, ReadsAsTheStandardLibraryDoes) {
  std::mt19937_64 random(6);
  for (int i = 0; i < 300'000; ++i) {
    const std::string text = RandomNumberText(random);
    // The fixed format takes no exponent: "12.5e3" is read as 12.5 and the end pointer has to stop
    // at the "e".
    for (const std::chars_format format : {std::chars_format::general, std::chars_format::fixed}) {
      // The texts have no minus sign, so none can yield -1. If a number is out of range, the
      // comparison below thus also shows whether the result was left as it was.
      double expected = -1;
      double actual = -1;
      const char* const end = text.data() + text.size();
      const auto standard = std::from_chars(text.data(), end, expected, format);
      const auto ours = CharsToReal(text.data(), end, actual, format);
      ASSERT_EQ(ours.ec, standard.ec) << text;
      ASSERT_EQ(ours.ptr, standard.ptr) << text;
      // Comparing bits tells 0.0 from -0.0, which == does not.
      ASSERT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected)) << text;
    }
  }
}

struct ExtCase {
  const char* name;
  Ext value;
  const char* text;
};

class ShortestExt : public ::testing::TestWithParam<ExtCase> {};

TEST_P(ShortestExt, IsTheShortestThatReadsBack) {
  const std::string text = ShortestExtText(GetParam().value);
  EXPECT_EQ(text, GetParam().text);
#if !APROX_EXT_IS_SOFT
  // Compiled where Ext is not the software type, so that strtold's result can be compared with it
  // directly.
  EXPECT_EQ(std::strtold(text.c_str(), nullptr), GetParam().value) << text;
#endif
}

// The third ends in 4 because 1/3 rounded to a 64-bit mantissa lies slightly above the true third.
INSTANTIATE_TEST_SUITE_P(Values, ShortestExt,
                         ::testing::Values(ExtCase{"Whole", 2, "2"}, ExtCase{"Tenth", 0.1L, "0.1"},
                                           // A 64-bit real widened: its extended value, not the decimal it came from.
                                           ExtCase{"WidenedDouble", static_cast<Ext>(5.1), "5.0999999999999996447"},
                                           ExtCase{"Third", 1.0L / 3, "0.33333333333333333334"},
                                           ExtCase{"Negative", -0.02L, "-0.02"},
                                           ExtCase{"Tiny", 1.4736907785660027e-28L, "1.4736907785660027e-28"}),
                         [](const auto& param) { return std::string(param.param.name); });

// On the desktop the extended type is the hardware's, whose shortest text
// the standard library writes.
#if !APROX_EXT_IS_SOFT
TEST(ShortestExtText, MatchesTheStandardLibrary) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 6'000; ++i) {
    // Mostly near 1, every third one anywhere in the range, denormals too.
    const int exponent = static_cast<int>(i % 3 == 0 ? random() % 32700 : random() % 200 + 16250) - 16350;
    // The 64 random bits fill the mantissa, and scaling by exponent - 64 keeps the value at or
    // below 2^exponent. That exponent is between -100 and 99, or between -16350 and 16349 for
    // every third value. Odd rounds are negative.
    const long double value = std::ldexp(static_cast<long double>(random()), exponent - 64) * (i % 2 ? -1 : 1);
    std::array<char, 64> buffer;
    // Without a format, to_chars picks the shorter of fixed and exponent notation, so 64
    // characters are enough here.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    ASSERT_EQ(ShortestExtText(value), std::string(buffer.data(), result.ptr));
  }
}
#endif

TEST(RoundedText, KeepsTheDigitsAsked) {
  // The count is of significant digits, not of decimals, and no zeros are added to fill it.
  EXPECT_EQ(RoundedText(123456789.0L, 6), "1.23457e+08");
  EXPECT_EQ(RoundedText(0.5L, 6), "0.5");
}

// A number in a Czech sentence: a decimal comma, a minus sign, a power of ten.
TEST(ProseText, WritesANumberAsCzechProseDoes) {
  // The input is a number already written as text. The exponent loses its plus sign and leading
  // zero, "e-05" becoming a superscript minus five, and a number without an exponent gets no power
  // of ten.
  for (const auto& [number, prose] : {std::pair{"1.62878e+77", "1,62878 · 10⁷⁷"},
                                      {"-0.5", "−0,5"},
                                      {"2e-05", "2 · 10⁻⁵"},
                                      {"-1.25e+300", "−1,25 · 10³⁰⁰"},
                                      {"1000", "1000"},
                                      {"0", "0"},
                                      {"1e+10", "1 · 10¹⁰"}}) {
    EXPECT_EQ(ProseText(number), prose) << number;
  }
  EXPECT_EQ(ProseText(RoundedText(123456789.0L, 6)), "1,23457 · 10⁸");
}

// The Czech locale writes a decimal comma; the program's numbers do not.
TEST(RealText, DoesNotDependOnTheProcessLocale) {
  // Copied into a string because a later setlocale call may overwrite the text the pointer leads
  // to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "cs_CZ.UTF-8") == nullptr) GTEST_SKIP() << "no Czech locale";
  // The texts are made under the Czech locale, but compared after the previous one is back, since
  // setlocale changes the whole process.
  const std::string texts[] = {ShortestText(0.5), FixedText(0.5), ShortestExtText(0.5L), RoundedText(0.5L, 6)};
  std::setlocale(LC_ALL, previous.c_str());
  for (const std::string& text : texts) EXPECT_EQ(text, "0.5");
}

}  // namespace
}  // namespace aprox
