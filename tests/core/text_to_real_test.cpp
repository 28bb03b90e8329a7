/*
 * Checks how a number is read from the start of a text. TextToReal gives its value, LeadingNumber
 * the characters that were read, and IsWholeNumber tells whether anything but spaces is left over.
 * A point and a comma both separate decimals in any process locale, text without a number reads as
 * 0, and a number too large for a double throws FloatOverflow. Two tables of cases drive most of
 * the checks.
 */
#include "base/text_to_real.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "base/arith_fault.h"

namespace aprox {
namespace {

struct Case {
  const char* name;
  const char* text;
  // Compared exactly, without a tolerance. Since -0.0 equals 0, the sign of a zero goes unnoticed
  // here and has its own test below.
  double expected;
};

// Reading stops at the first character that cannot continue the number. A second separator ends
// it, so "1,5.3" gives 1.5 and "1,000" gives 1, and an exponent without digits is dropped, so
// "2e-" gives 2. The range is judged on the finished value, not on the exponent alone:
// "0.0001e310" is 1e306 and fits.
const Case kCases[] = {
    {"Empty", "", 0},
    {"OnlySpaces", "   ", 0},
    {"Integer", "42", 42},
    {"LeadingSpaces", "   7", 7},
    {"PlusSign", "+3", 3},
    {"MinusSign", "-2", -2},
    {"UnicodeMinusSign", "\u22122", -2},
    {"UnicodeMinusSignAndComma", "  \u22120,25", -0.25},
    {"UnicodeMinusSignOnlyInFront", "1\u22122", 1},
    {"UnicodeMinusSignThenMinus", "\u2212-2", 0},
    {"SpacesThenSign", "  -2.5", -2.5},
    {"Fraction", "5.1", 5.1},
    {"LeadingPoint", ".5", 0.5},
    {"TrailingPoint", "5.", 5},
    {"Exponent", "1e3", 1000},
    {"ExponentUpperCase", "2.5E-2", 0.025},
    {"ExponentWithPlus", "-1.5e+2", -150},
    {"Comma", "1,5", 1.5},
    {"NegativeComma", "-0,25", -0.25},
    {"LeadingComma", ",5", 0.5},
    {"TrailingComma", "5,", 5},
    {"CommaAndExponent", "1,5e2", 150},
    {"CommaIsDecimal", "1,000", 1},
    {"SecondComma", "1,5,3", 1.5},
    {"PointThenComma", "1.5,3", 1.5},
    {"CommaThenPoint", "1,5.3", 1.5},
    {"LoneComma", ",", 0},
    {"SpaceInsideTheNumber", "1 000", 1},
    {"NotANumber", "abc", 0},
    {"TrailingText", "12abc", 12},
    {"TrailingSpace", "3 ", 3},
    {"SecondPoint", "1.5.3", 1.5},
    {"ExponentWithoutDigits", "2e", 2},
    {"ExponentSignWithoutDigits", "2e-", 2},
    {"LonePoint", ".", 0},
    {"LoneSign", "-", 0},
    {"SignThenSpace", "- 1", 0},
    {"DoubleSign", "+-1", 0},
    {"NoInfinity", "inf", 0},
    {"NoNan", "nan", 0},
    {"NoHex", "0x10", 0},
    {"TabIsNotASpace", "\t1", 0},
    {"Tiny", "1e-400", 0},
    {"NegativeTiny", "-1e-400", 0},
    {"TinyFraction", "0.0000001e-320", 0},
    {"Denormal", "1e-310", 1e-310},
    {"SmallestDenormal", "4.9e-324", 4.9e-324},
    {"HugeExponentOfZero", "0e99999999999999999999", 0},
    {"LargestReal", "1.7976931348623157e308", 1.7976931348623157e308},
    {"LargeMantissaSmallExponent", "0.0001e310", 1e306},
};

class TextToRealCase : public testing::TestWithParam<Case> {};

TEST_P(TextToRealCase, GivesTheValueOfTheLeadingNumber) {
  const Case& c = GetParam();
  EXPECT_EQ(TextToReal(c.text), c.expected) << '"' << c.text << '"';
  // The leading number alone reads as the whole text does.
  EXPECT_EQ(TextToReal(LeadingNumber(c.text)), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, TextToRealCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// The finished value decides here as well: "100000e304" is 1e309, although its exponent alone
// would fit. Spaces before the number and text after it do not prevent the overflow.
const char* const kOverflowing[] = {
    "1e400", "-1e400", "1.7976931348623159e308", "100000e304", "1e99999999999999999999", "  +2e308xyz", "1,8e308",
};

TEST(TextToReal, NumberBeyondTheRangeOfARealIsAnOverflow) {
  for (const char* text : kOverflowing) {
    EXPECT_THROW(TextToReal(text), FloatOverflow) << '"' << text << '"';
  }
}

// An EXPECT_EQ with 0 would pass for either zero, so the sign bit itself is tested.
TEST(TextToReal, NegativeTinyNumberIsNegativeZero) { EXPECT_TRUE(std::signbit(TextToReal("-1e-400"))); }

TEST(TextToReal, DoesNotDependOnTheProcessLocale) {
  const char* const kCommaLocales[] = {"cs_CZ.UTF-8", "cs_CZ.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
  // With a null name setlocale only reports the current locale. The string is copied because a
  // later call may overwrite the buffer it points to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* chosen = nullptr;
  for (const char* name : kCommaLocales) {
    // A failed call returns null and leaves the locale as it was, so the skip below has nothing to
    // restore.
    if (std::setlocale(LC_ALL, name) != nullptr) {
      chosen = name;
      break;
    }
  }
  if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
  const double point = TextToReal("1.5");
  const double comma = TextToReal("1,5");
  const double both = TextToReal("1,5.3");
  // The old locale is back before the first check, so the checks and their messages no longer run
  // under the comma locale.
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(point, 1.5) << chosen;
  EXPECT_EQ(comma, 1.5) << chosen;
  EXPECT_EQ(both, 1.5) << chosen;
}

struct WholeCase {
  const char* name;
  const char* text;
  // Judges the form and not the range, so "1e400" counts as whole although TextToReal throws on
  // it. Blank text is whole too, while a lone sign or separator is not.
  bool whole;
  // Without the spaces around it but with the separator as typed: "  -2.5  " gives "-2.5", and
  // "1,5" keeps its comma.
  const char* leading;  // the part that is read
};

const WholeCase kWholeCases[] = {
    {"Empty", "", true, ""},
    {"OnlySpaces", "   ", true, ""},
    {"Integer", "42", true, "42"},
    {"SpacesAround", "  -2.5  ", true, "-2.5"},
    {"Comma", "1,5", true, "1,5"},
    {"NegativeComma", "-0,25", true, "-0,25"},
    {"TrailingSeparator", "5,", true, "5,"},
    {"LeadingSeparator", ".5", true, ".5"},
    {"Exponent", "-1.5E+2", true, "-1.5E+2"},
    {"BeyondTheRange", "1e400", true, "1e400"},
    {"TrailingText", "12abc", false, "12"},
    {"SecondPoint", "1.2.3", false, "1.2"},
    {"SecondComma", "1,5,3", false, "1,5"},
    {"PointAndComma", "1.5,3", false, "1.5"},
    {"ExponentWithoutDigits", "1e", false, "1"},
    {"ExponentSignWithoutDigits", "2e-", false, "2"},
    {"LoneMinus", "-", false, ""},
    {"LonePlus", "+", false, ""},
    {"LonePoint", ".", false, ""},
    {"LoneComma", ",", false, ""},
    {"Letters", "abc", false, ""},
    {"SpaceInsideTheNumber", "1 000", false, "1"},
    {"Tab", "\t1", false, ""},
    {"SignThenSpace", "- 1", false, ""},
    {"Infinity", "inf", false, ""},
    {"Hex", "0x10", false, "0"},
};

class WholeNumberCase : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberCase, TellsWhetherTheWholeTextIsRead) {
  const WholeCase& c = GetParam();
  EXPECT_EQ(IsWholeNumber(c.text), c.whole) << '"' << c.text << '"';
  // Tells apart texts that are refused alike: "0x10" still has the leading part "0", while "abc"
  // has none.
  EXPECT_EQ(LeadingNumber(c.text), c.leading) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, WholeNumberCase, testing::ValuesIn(kWholeCases),
                         [](const testing::TestParamInfo<WholeCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace aprox
