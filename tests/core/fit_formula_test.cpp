#include "fit/fit_formula.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "base/arith_fault.h"
#include "fit/fit_value.h"
#include "formula/formula.h"

namespace aprox {
namespace {

LeastSquares WithCoefficients(const std::vector<Ext>& highestFirst) {
  LeastSquares ls;
  ls.FitDegree = static_cast<std::int32_t>(highestFirst.size()) - 1;
  for (std::size_t q = 0; q < highestFirst.size(); ++q) ls.FitCoeffs[q] = highestFirst[q];
  return ls;
}

double Evaluate(const std::string& formula, double x) {
  FormulaVars vars;
  vars.VarX = x;
  std::string error;
  const double value = EvaluateFormula(formula, error, vars);
  EXPECT_EQ(error, "") << formula;
  return value;
}

int CompiledItems(const std::string& formula) {
  TPostfixProgram program;
  std::string error;
  CompileFormula(formula, error, program);
  EXPECT_EQ(error, "") << formula;
  int items = 0;
  while (items < kProgramSize && program[static_cast<std::size_t>(items)].Kind != '%') ++items;
  return items;
}

struct CoefficientCase {
  const char* name;
  std::vector<Ext> coeffs;  // highest power first
  std::vector<double> xs;   // where the engine and the curve are compared
};

class FormulaOfFit : public testing::TestWithParam<CoefficientCase> {};

// Each coefficient alone: at x = 1 every power is 1, so the engine gives
// back exactly the coefficient's 64-bit real, whatever its size or sign.
TEST_P(FormulaOfFit, EachCoefficientReadsBackExactly) {
  const std::vector<Ext>& coeffs = GetParam().coeffs;
  for (std::size_t q = 0; q < coeffs.size(); ++q) {
    std::vector<Ext> alone(coeffs.size(), 0);
    alone[q] = coeffs[q];
    const std::string formula = FitFormula(WithCoefficients(alone));
    SCOPED_TRACE(formula);
    EXPECT_EQ(formula.find_first_of("eE,"), std::string::npos);
    EXPECT_EQ(Evaluate(formula, 1), static_cast<double>(coeffs[q]));
  }
}

// The whole formula compiles and, evaluated by the engine, gives the curve's
// values. The two differ only by rounding: the engine rounds every power,
// product and sum to a 64-bit real and sums from the highest power down,
// the curve keeps powers and products in extended precision and sums from
// the constant up, and the coefficients are rounded to 64-bit reals. With at
// most 11 terms of at most 11 roundings each, 64 units of 2^-53 of the sum
// of the terms' magnitudes bound the difference.
TEST_P(FormulaOfFit, EngineGivesTheCurveUpToRounding) {
  const LeastSquares ls = WithCoefficients(GetParam().coeffs);
  const std::string formula = FitFormula(ls);
  SCOPED_TRACE(formula);
  EXPECT_LE(CompiledItems(formula), 60);
  for (double x : GetParam().xs) {
    Ext magnitude = 0;
    for (int q = 0; q <= ls.FitDegree; ++q)
      magnitude += Abs(ls.FitCoeffs[q] * static_cast<Ext>(std::pow(static_cast<long double>(x), ls.FitDegree - q)));
    const double bound = static_cast<double>(64 * magnitude * DBL_EPSILON / 2) + 16 * DBL_TRUE_MIN;
    EXPECT_NEAR(Evaluate(formula, x), FitValue(ls, x), bound) << "x = " << x;
  }
}

const std::vector<double> kWindow = {-3, -2.5, -1, -0.1, 0, 0.3, 1, 2, 2.97};

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaOfFit,
    testing::Values(
        CoefficientCase{"SampleParabola", {69.0L / 70, -1.0L / 50, 367.0L / 350}, kWindow},
        CoefficientCase{"Tiny", {1e-300L, -2.5e-320L, 4.9406564584124654e-324L, 1e-17L}, kWindow},
        CoefficientCase{
            "Huge", {1e300L, -1.7976931348623157e308L, 123456789012345678901234567890.0L}, {-0.5, 0, 0.25, 0.5}},
        CoefficientCase{"AllNegative", {-1, -0.5L, -1.0L / 3, -2.0L / 7}, kWindow},
        CoefficientCase{"ZerosLeftOut", {0, 2, 0, -0.0L, 5}, kWindow}, CoefficientCase{"AllZero", {0, 0, 0}, kWindow},
        // Degree 10 with the largest and smallest magnitudes: over 3000
        // characters, still 60 items, well within the 255 a program holds.
        CoefficientCase{"DegreeTenExtreme",
                        {-1.7976931348623157e308L, 4.9406564584124654e-324L, -1e300L, 2.2250738585072014e-308L, 1e-300L,
                         -1e200L, 1.0L / 3, -1e-200L, 1e100L, -1e-320L, 1.7976931348623157e308L},
                        {-0.5, -0.25, 0, 0.125, 0.5}}),
    [](const testing::TestParamInfo<CoefficientCase>& param_info) { return std::string(param_info.param.name); });

TEST(FitFormula, ReadsAsTheUserWouldWriteIt) {
  EXPECT_EQ(FitFormula(WithCoefficients({1, -0.02L, 1})), "1*x^2-0.02*x+1");
  EXPECT_EQ(FitFormula(WithCoefficients({-0.5L, 0, 3})), "-0.5*x^2+3");
  EXPECT_EQ(FitFormula(WithCoefficients({0, 0, -4})), "-4");
  EXPECT_EQ(FitFormula(WithCoefficients({0, 0})), "0");
  EXPECT_EQ(FitFormula(WithCoefficients({1e-5L, 1e20L})), "0.00001*x+100000000000000000000");
}

TEST(FitFormula, DegreeTenWithExtremeCoefficientsIsLongButWhole) {
  std::vector<Ext> coeffs;
  for (int q = 0; q <= 10; ++q) coeffs.push_back(q % 2 ? -DBL_TRUE_MIN : -DBL_MAX);
  const std::string formula = FitFormula(WithCoefficients(coeffs));
  EXPECT_GT(formula.size(), 3000u);
  EXPECT_LT(formula.size(), 4000u);
  EXPECT_EQ(CompiledItems(formula), 5 + 1 + 8 * 6 + 4 + 2);
}

TEST(FitFormula, CoefficientBeyondARealIsAnOverflow) {
  EXPECT_THROW(FitFormula(WithCoefficients({1e309L, 1})), FloatOverflow);
}

}  // namespace
}  // namespace aprox
