// Numbers of the result sheet never break across lines: each stands in a
// span or a table cell that keeps it on one line.
#include "sheet/unbroken_numbers.h"

#include <gtest/gtest.h>

#include <string>

#include "sheet/result_html.h"

namespace aprox {
namespace {

const std::string kOpen = "<span style='white-space:nowrap'>";
const std::string kClose = "</span>";

std::string Unbroken(const std::string& number) { return kOpen + number + kClose; }

struct NumbersCase {
  const char* name;
  std::string text;
  std::string html;
};

class UnbrokenNumbersTest : public testing::TestWithParam<NumbersCase> {};

TEST_P(UnbrokenNumbersTest, EachNumberInOneSpan) {
  const NumbersCase& c = GetParam();
  EXPECT_EQ(UnbrokenNumbersHtml(c.text), c.html);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnbrokenNumbersTest,
    testing::Values(NumbersCase{"Exponent", "1.475854678205211752e-06", Unbroken("1.475854678205211752e-06")},
                    NumbersCase{"SignedExponent", "-2.5E+300", Unbroken("-2.5E+300")},
                    NumbersCase{"DecimalCommaAndPowerOfTen", "−9,4·10⁻¹⁹", Unbroken("−9,4·10⁻¹⁹")},
                    NumbersCase{"OneDigitStaysAsItIs", "7", "7"},
                    NumbersCase{"Word", "doporučený stupeň", "doporučený stupeň"}, NumbersCase{"Empty", "", ""},
                    NumbersCase{
                        "Polynomial", "P(x) = 1.5e-06*x^2 - 0.25*x + 12",
                        "P(x) = " + Unbroken("1.5e-06") + "*x^2 - " + Unbroken("0.25") + "*x + " + Unbroken("12")},
                    // A comma or point that ends a sentence, and the minus of an
                    // operand, are not a number's.
                    NumbersCase{"Sentence", "Odchylka je 12,5 px, tedy 1,25.",
                                "Odchylka je " + Unbroken("12,5") + " px, tedy " + Unbroken("1,25") + "."},
                    NumbersCase{"OperatorMinus", "x-12", "x-" + Unbroken("12")},
                    NumbersCase{"Escaped", "f(x) = 1<2&&3", "f(x) = 1&lt;2&amp;&amp;3"}),
    [](const testing::TestParamInfo<NumbersCase>& param_info) { return std::string(param_info.param.name); });

// The sheet's tables: every cell is kept on one line by its cell (a
// rich-text view keeps a cell, not a span, unbroken), so that a narrow view
// neither splits a number nor squeezes a column of words to a letter a line;
// outside tables, numbers break nowhere and words between one another.
TEST(ResultHtml, CellsNeverBreak) {
  FitSheet sheet;
  sheet.polynomial = "P(x) = 1.475854678205211752e-06*x";
  sheet.sizes = "Počet bodů: 15, stupeň polynomu: 1";
  sheet.summary.rows = {{"součet čtverců odchylek S", "1.475854678205211752e-06"}};
  sheet.warnings = {"Pozor: 15 bodů"};
  const std::string html = FitSheetHtml(sheet);
  EXPECT_NE(html.find("<td align='right' style='white-space:nowrap'>1,475854678205211752e-06</td>"), std::string::npos)
      << html;
  EXPECT_NE(html.find("<td align='left' style='white-space:nowrap'>součet čtverců odchylek S</td>"), std::string::npos)
      << html;
  EXPECT_NE(html.find("<b>P(x) = " + Unbroken("1.475854678205211752e-06") + "*x</b>"), std::string::npos) << html;
  EXPECT_NE(html.find(Unbroken("15") + ", stupeň"), std::string::npos) << html;
  EXPECT_NE(html.find("Pozor: " + Unbroken("15") + " bodů"), std::string::npos) << html;
}

}  // namespace
}  // namespace aprox
