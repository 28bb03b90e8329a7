#include "base/real_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace aprox {
namespace {

struct ExtCase {
  const char* name;
  Ext value;
  const char* text;
};

class ShortestExt : public ::testing::TestWithParam<ExtCase> {};

TEST_P(ShortestExt, IsTheShortestThatReadsBack) {
  const std::string text = ShortestExtText(GetParam().value);
  EXPECT_EQ(text, GetParam().text);
  EXPECT_EQ(std::strtold(text.c_str(), nullptr), GetParam().value) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShortestExt,
    ::testing::Values(ExtCase{"Whole", 2, "2"}, ExtCase{"Tenth", 0.1L, "0.1"},
                      // A 64-bit real widened: its extended value, not the decimal it came from.
                      ExtCase{"WidenedDouble", static_cast<Ext>(5.1), "5.0999999999999996447"},
                      ExtCase{"Third", 1.0L / 3, "0.33333333333333333334"}, ExtCase{"Negative", -0.02L, "-0.02"},
                      ExtCase{"Tiny", 1.4736907785660027e-28L, "1.4736907785660027e-28"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RoundedText, KeepsTheDigitsAsked) {
  EXPECT_EQ(RoundedText(123456789.0L, 6), "1.23457e+08");
  EXPECT_EQ(RoundedText(0.5L, 6), "0.5");
}

// The Czech locale writes a decimal comma; the program's numbers do not.
TEST(RealText, DoesNotDependOnTheProcessLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "cs_CZ.UTF-8") == nullptr) GTEST_SKIP() << "no Czech locale";
  const std::string texts[] = {ShortestText(0.5), FixedText(0.5), ShortestExtText(0.5L), RoundedText(0.5L, 6)};
  std::setlocale(LC_ALL, previous.c_str());
  for (const std::string& text : texts) EXPECT_EQ(text, "0.5");
}

}  // namespace
}  // namespace aprox
