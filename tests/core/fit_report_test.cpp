#include "fit/fit_report.h"

#include "fit/fit_sheet.h"
#include "fit/fit_table.h"

#include <gtest/gtest.h>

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

const std::vector<TPoint3> kSampleTable = {{-2, 5.1}, {-1, 1.9}, {0, 1.1}, {1, 2.1}, {2, 4.9}};

TEST(FitReport, SampleTableAtDegreeTwoReadsBackItsCoefficients) {
  const Fitted f = Fit(kSampleTable, 2);
  long double a = 0, b = 0, c = 0;
  char sb = 0, sc = 0;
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
  EXPECT_GT(f.table.rSquared, 0.99L);
  EXPECT_EQ(f.text.find("Pozor"), std::string::npos) << f.text;
}

TEST(FitReport, ThroughEveryPointLeavesNoResidual) {
  const Fitted f = Fit(kSampleTable, 4);
  EXPECT_LT(f.table.residualSquares, 1e-25L);
  EXPECT_NEAR(static_cast<double>(f.table.rSquared), 1.0, 1e-15);
}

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

std::vector<TPoint3> WideOffsetPoints() {
  std::vector<TPoint3> pts;
  for (int k = 0; k < 15; ++k) pts.push_back({1000.0 + k, static_cast<double>(k % 3)});
  return pts;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitWarnings,
    testing::Values(
        WarningCase{"TooFewDistinctX", {{1, 1}, {1, 2}, {2, 3}}, 2, "bodů s různým x je 2"},
        WarningCase{"SolverGaveUp", {{0, 1}, {0, 2}, {0, 3}}, 2, "nepodařilo vyřešit"},
        WarningCase{"SampleTableAboveDegreeFour", kSampleTable, 5, "nepodařilo vyřešit"},
        WarningCase{"EveryYZeroIsSolvedExactly", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 2, "Pozor", false},
        WarningCase{"ThroughEveryPointIsInterpolation", kSampleTable, 4, "(interpolace)"},
        WarningCase{"IllConditioned", WideOffsetPoints(), 6, "špatně podmíněná"}),
    [](const testing::TestParamInfo<WarningCase>& param_info) { return std::string(param_info.param.name); });

TEST(FitReport, EqualYValuesHaveNoRSquared) {
  const Fitted f = Fit({{0, 2}, {1, 2}, {2, 2}}, 1);
  EXPECT_FALSE(f.table.hasRSquared);
  EXPECT_NE(f.text.find("nelze určit"), std::string::npos) << f.text;
}

}  // namespace
}  // namespace aprox
