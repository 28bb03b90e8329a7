/*
 * Runs small point sets through the whole fit, from the normal equations and Gaussian elimination
 * to the report, the table and the Czech text, and checks what comes out. Fit makes that run and
 * returns the results of its stages together, so a test can compare the numbers with the words
 * made from them. The parameterised suites look for pieces of text that must or must not appear,
 * while the single tests check figures worked out by hand. Fits that fail go the same way as good
 * ones, since their wording is tested too.
 */
#include "fit/fit_report.h"

#include "fit/fit_table.h"
#include "sheet/fit_sheet.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace aprox {
namespace {

struct Fitted {
  LeastSquares ls;
  FitReport report;
  FitTable table;
  std::string text;  // the fit in words
};

// The order matters: the record is given f.ls before SolveGauss works on it, and its solved member
// is set only afterwards. A false return from SolveGauss is recorded as solverGaveUp and the run
// goes on, so the text for a failed solve can be examined. The points must fit into PointBuffer,
// as nothing here checks their number.
Fitted Fit(const std::vector<TPoint3>& pts, int degree) {
  PointBuffer points{};
  for (std::size_t k = 0; k < pts.size(); ++k) points[k] = pts[k];
  const auto count = static_cast<std::int32_t>(pts.size());
  Fitted f;
  f.ls.FitDegree = degree;
  BuildNormalEquations(f.ls, points, count);
  FitRecord record{f.ls, {}, false, count, points};
  record.solverGaveUp = !SolveGauss(f.ls);
  record.solved = f.ls;
  f.report = DescribeFit(record);
  f.table = TabulateFit(record);
  f.text = FitSheetOf(f.table).inWords;
  return f;
}

// Five distinct x, so degree 4 passes through every point and degree 5 has no unique solution. At
// degree 2 the odd power sums vanish: b = -0.2/10 = -1/50, while 34a + 10c = 44 and 10a + 5c =
// 15.1 give a = 69/70 and c = 367/350.
const std::vector<TPoint3> kSampleTable = {{-2, 5.1}, {-1, 1.9}, {0, 1.1}, {1, 2.1}, {2, 4.9}};

TEST(FitReport, SampleTableAtDegreeTwoReadsBackItsCoefficients) {
  const Fitted f = Fit(kSampleTable, 2);
  long double a = 0, b = 0, c = 0;
  char sb = 0, sc = 0;
  // The text puts a space between a sign and its number, so each sign is read as a character of
  // its own and applied afterwards: "- 0.02*x" gives sb = '-' and b = 0.02, then b = -0.02. The
  // result 5 means that all three numbers and both signs were found.
  ASSERT_EQ(std::sscanf(f.text.c_str(), "P(x) = %Lg*x^2 %c %Lg*x %c %Lg", &a, &sb, &b, &sc, &c), 5) << f.text;
  if (sb == '-') b = -b;
  if (sc == '-') c = -c;
  EXPECT_NEAR(static_cast<double>(a), 69.0 / 70, 1e-15);
  EXPECT_NEAR(static_cast<double>(b), -1.0 / 50, 1e-15);
  EXPECT_NEAR(static_cast<double>(c), 367.0 / 350, 1e-15);

  // Residuals of the parabola at -2..2, summed by hand from 69/70, -1/50 and 367/350.
  double expected = 0;
  for (const TPoint3& p : kSampleTable) {
    const double r = p.y - (69.0 / 70 * p.x * p.x - p.x / 50 + 367.0 / 350);
    expected += r * r;
  }
  EXPECT_NEAR(static_cast<double>(f.table.residualSquares), expected, 1e-12);
  EXPECT_TRUE(f.table.hasRSquared);
  // The squares of the residuals sum to about 0.0411, and those of y about its mean 3.02 to
  // 13.648, so R² is about 1 - 0.0411/13.648 = 0.997.
  EXPECT_GT(f.table.rSquared, 0.99L);
  EXPECT_EQ(f.text.find("Pozor"), std::string::npos) << f.text;
}

// Five coefficients for five points leave a residual of zero in exact arithmetic; the small bounds
// allow for rounding.
TEST(FitReport, ThroughEveryPointLeavesNoResidual) {
  const Fitted f = Fit(kSampleTable, 4);
  EXPECT_LT(f.table.residualSquares, 1e-25L);
  EXPECT_NEAR(static_cast<double>(f.table.rSquared), 1.0, 1e-15);
}

// The piece is searched for byte by byte, so it must contain the same no-break spaces as the text.
// Cases with warns = false demand that it is absent.
struct WarningCase {
  const char* name;
  std::vector<TPoint3> points;
  int degree;
  const char* warning;  // a piece of the warning
  bool warns = true;    // whether the text holds it
};

class FitWarnings : public testing::TestWithParam<WarningCase> {};

TEST_P(FitWarnings, WarnsInPlainWords) {
  const Fitted f = Fit(GetParam().points, GetParam().degree);
  EXPECT_EQ(f.text.find(GetParam().warning) != std::string::npos, GetParam().warns) << f.text;
}

// Declared ahead because the next test uses it before its definition.
std::vector<TPoint3> WideOffsetPoints();

// The estimate of the condition number in two significant digits with a
// decimal comma, as Czech prose writes a number: "odhadem 1,6 · 10²⁶".
TEST(FitReport, ConditionNumberInTwoDigitsWithADecimalComma) {
  const Fitted f = Fit(WideOffsetPoints(), 6);
  const std::size_t at = f.text.find("odhadem ");
  ASSERT_NE(at, std::string::npos) << f.text;
  // "odhadem " is 8 bytes long, and the search for " · 10" starts at it, so an earlier power of
  // ten cannot be taken. If the power is missing, the rest of the text is cut out and the size
  // check fails.
  const std::string number = f.text.substr(at + 8, f.text.find(" · 10", at) - at - 8);
  ASSERT_EQ(number.size(), 3u) << f.text;
  EXPECT_TRUE(std::isdigit(number[0]) && number[1] == ',' && std::isdigit(number[2])) << number;
}

// Fifteen distinct x are plenty for the 7 coefficients of degree 6, so the solution is unique in
// theory. The trouble comes from the offset: the normal equations hold sums up to x^12, about
// 10^36, while x itself spans only 14.
std::vector<TPoint3> WideOffsetPoints() {
  std::vector<TPoint3> pts;
  for (int k = 0; k < 15; ++k) pts.push_back({1000.0 + k, static_cast<double>(k % 3)});
  return pts;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitWarnings,
    testing::Values(
        WarningCase{"TooFewDistinctX", {{1, 1}, {1, 2}, {2, 3}}, 2, "počet bodů s\u00A0různým x je 2"},
        // A singular system has infinitely many solutions, not none; the
        // figures shown are those of the zero polynomial.
        WarningCase{"SolverGaveUp", {{0, 1}, {0, 2}, {0, 3}}, 2, "nekonečně mnoho řešení"},
        WarningCase{"SolverGaveUpNeverSaysNoSolution", {{0, 1}, {0, 2}, {0, 3}}, 2, "nemá řešení", false},
        WarningCase{
            "SolverGaveUpFiguresAreTheZeroPolynomials",
            {{0, 1}, {0, 2}, {0, 3}},
            2,
            "Součet čtverců odchylek a\u00A0střední kvadratická odchylka patří k\u00A0nulovému polynomu P(x) = 0"},
        WarningCase{"SampleTableAboveDegreeFour", kSampleTable, 5, "nekonečně mnoho řešení"},
        WarningCase{"EveryYZeroIsSolvedExactly", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 2, "Pozor", false},
        WarningCase{"ThroughEveryPointIsInterpolation", kSampleTable, 4, "(interpolace)"},
        WarningCase{"InterpolationSumMayShowRounding", kSampleTable, 4,
                    "(program může kvůli zaokrouhlování ukázat nepatrné číslo)"},
        WarningCase{"RepeatedXSayHowTheirYDiffer",
                    {{1, 1}, {1, 2}, {2, 3}},
                    1,
                    "odchylky ukazují jen to, jak se liší hodnoty y u\u00A0stejných x"},
        WarningCase{"IllConditioned", WideOffsetPoints(), 6, "špatně podmíněná"},
        // What the condition number means, and what helps and what does not.
        WarningCase{"IllConditionedSaysWhatItMeans", WideOffsetPoints(), 6,
                    "malá změna zadaných čísel může koeficienty velmi změnit"},
        WarningCase{"IllConditionedAdvisesShiftingX", WideOffsetPoints(), 6,
                    "posunout x blíž k\u00A0nule (například zadat 0 až 11 místo 1000 až 1011; polynom pak vyjde "
                    "v\u00A0proměnné x − 1000) nebo snížit stupeň polynomu"},
        WarningCase{"IllConditionedMorePointsInTheSameRangeDoNotHelp", WideOffsetPoints(), 6,
                    "více bodů ve stejném rozsahu x nepomůže"},
        WarningCase{"IllConditionedSaysVeryOnce", WideOffsetPoints(), 6, "velmi nepřesné", false},
        WarningCase{"ConditionNumberAsAPowerOfTen", WideOffsetPoints(), 6, " · 10"},
        WarningCase{"ConditionNumberNotInComputerNotation", WideOffsetPoints(), 6, "e+", false},
        WarningCase{"ConditionNumberIsAnEstimate", WideOffsetPoints(), 6, "(číslo podmíněnosti odhadem "}),
    [](const testing::TestParamInfo<WarningCase>& param_info) { return std::string(param_info.param.name); });

// R² of a polynomial that is not the least-squares one says nothing (every
// x equal at degree 1 gives zero coefficients and R² = -4.5): it reads
// "nelze určit", and the warnings say why.
struct UndeterminedCase {
  const char* name;
  std::vector<TPoint3> points;
  int degree;
};

class UndeterminedFit : public testing::TestWithParam<UndeterminedCase> {};

// The report, the table and the text must agree. The newlines around the sentence make sure that
// it stands on a line of its own.
TEST_P(UndeterminedFit, HasNoRSquared) {
  const Fitted f = Fit(GetParam().points, GetParam().degree);
  EXPECT_FALSE(FitIsDetermined(f.report));
  EXPECT_FALSE(f.table.hasRSquared);
  EXPECT_NE(f.text.find("\nKoeficient determinace R² nelze určit.\n"), std::string::npos) << f.text;
  EXPECT_EQ(f.text.find("R² ="), std::string::npos) << f.text;
  EXPECT_NE(f.text.find("Pozor"), std::string::npos) << f.text;
}

// In the first case y = 1 to 5 has mean 3, so the squares about the mean sum to 10 and those about
// the zero polynomial to 55, giving the meaningless 1 - 55/10 = -4.5. The last case asks for 6
// coefficients from 5 points.
INSTANTIATE_TEST_SUITE_P(Cases, UndeterminedFit,
                         testing::Values(UndeterminedCase{"EveryXEqual", {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, 1},
                                         UndeterminedCase{"EveryXEqualHigherDegree", {{-2, 0.5}, {-2, 7}, {-2, 3}}, 2},
                                         UndeterminedCase{"TooFewDistinctX", {{1, 1}, {1, 2}, {2, 3}}, 2},
                                         UndeterminedCase{"SolverGaveUp", kSampleTable, 5}),
                         [](const testing::TestParamInfo<UndeterminedCase>& param_info) {
                           // GoogleTest puts this into the test's name, so each name must be
                           // unique and made of letters, digits or underscores.
                           return std::string(param_info.param.name);
                         });

// Here the fit itself is unique, with three distinct x for a line. R² is missing for another
// reason: the squares of y about its mean sum to zero, and R² would divide by that.
TEST(FitReport, EqualYValuesHaveNoRSquared) {
  const Fitted f = Fit({{0, 2}, {1, 2}, {2, 2}}, 1);
  EXPECT_FALSE(f.table.hasRSquared);
  EXPECT_NE(f.text.find("nelze určit"), std::string::npos) << f.text;
}

}  // namespace
}  // namespace aprox
