/*
 * Checks a number field with bounds: the value its text stands for while it is typed, the text it
 * holds once it is left, the text an arrow step gives, and the characters it takes. The tests of
 * value, leaving and stepping share the range 2 to 15.
 */
#include "panel/spin_text.h"

#include <gtest/gtest.h>

namespace aprox {
namespace {

constexpr SpinRange kPoints{2, 15};

struct SpinCase {
  const char* name;
  const char* text;
  std::int32_t value;  // as typed
  const char* left;    // once the field is left
};

class SpinTexts : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinTexts, ValueAndLeaving) {
  EXPECT_EQ(SpinValue(GetParam().text, kPoints), GetParam().value);
  // Leaving clamps a readable number, so "20" counts as 20 while typed and becomes "15" only here.
  // Text that does not read as a 32-bit integer counts as 2 and stays as typed.
  EXPECT_EQ(LeftSpinText(GetParam().text, kPoints), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpinTexts,
    ::testing::Values(SpinCase{"InRange", "5", 5, "5"}, SpinCase{"Above", "20", 20, "15"},
                      SpinCase{"Zero", "0", 0, "2"}, SpinCase{"Empty", "", 2, ""}, SpinCase{"LoneMinus", "-", 2, "-"},
                      SpinCase{"Plus", "+7", 7, "+7"}, SpinCase{"PlusMinus", "+-7", 2, "+-7"},
                      SpinCase{"Fraction", "1.5", 2, "1.5"}, SpinCase{"FractionWithComma", "1,5", 2, "1,5"},
                      SpinCase{"Beyond32Bits", "99999999999", 2, "99999999999"}, SpinCase{"Negative", "-4", -4, "2"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SpinText, ArrowsStepFromTheValueIntoTheRange) {
  EXPECT_EQ(SteppedSpinText("5", kPoints, 1), "6");
  EXPECT_EQ(SteppedSpinText("15", kPoints, 1), "15");
  // The step comes first and the clamp second: 20 - 1 = 19, brought down to 15.
  EXPECT_EQ(SteppedSpinText("20", kPoints, -1), "15");
  EXPECT_EQ(SteppedSpinText("", kPoints, 1), "3");
}

TEST(SpinText, TakesDigitsSignsAndEitherDecimalSeparator) {
  EXPECT_TRUE(IsSpinText("+-0123456789."));
  EXPECT_TRUE(IsSpinText("1,5"));
  EXPECT_FALSE(IsSpinText("1a"));
  EXPECT_FALSE(IsSpinText("1;5"));
}

}  // namespace
}  // namespace aprox
