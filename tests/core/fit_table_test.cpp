#include "fit/fit_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/real_text.h"
#include "fit/exact_number.h"
#include "fit/fit_value.h"
#include "sheet/fit_sheet.h"

namespace aprox {
namespace {

const std::vector<TPoint3> kSampleTable = {{-2, 5.1}, {-1, 1.9}, {0, 1.1}, {1, 2.1}, {2, 4.9}};

FitRecord Record(const std::vector<TPoint3>& pts, int degree) {
  FitRecord record;
  for (std::size_t k = 0; k < pts.size(); ++k) record.points[k] = pts[k];
  record.pointCount = static_cast<std::int32_t>(pts.size());
  LeastSquares ls;
  ls.FitDegree = degree;
  BuildNormalEquations(ls, record.points, record.pointCount);
  record.built = ls;
  record.solverGaveUp = !SolveGauss(ls);
  record.solved = ls;
  return record;
}

// P(x) as the sampling of the fitted curve is defined, written out afresh:
// each power by IntPowerExt, the terms from the constant upward, the sum
// rounded to a 64-bit real after each.
double LiteralValue(const LeastSquares& ls, double x) {
  const int m = ls.FitDegree;
  double y = 0;
  for (int j = 0; j <= m; ++j) y = static_cast<double>(IntPowerExt(x, j) * ls.FitCoeffs[m - j] + y);
  return y;
}

// The sum of the squared residuals of the drawn polynomial at the points,
// in rationals from the exact values of its coefficients, rounded once.
double ExactSquares(const FitRecord& record) {
  using exact::ExactValue;
  exact::Rational sum = 0;
  for (std::int32_t k = 0; k < record.pointCount; ++k) {
    const TPoint3& point = record.points[static_cast<std::size_t>(k)];
    exact::Rational value = 0;
    for (int q = 0; q <= record.solved.FitDegree; ++q) {
      value = value * ExactValue(point.x).Reduced() + ExactValue(record.solved.FitCoeffs[q]).Reduced();
    }
    const exact::Rational residual = ExactValue(point.y).Reduced() - value;
    sum += residual * residual;
  }
  return exact::ToDouble(sum);
}

std::string AllWarnings(const FitSheet& sheet) {
  std::string text;
  for (const std::string& warning : sheet.warnings) text += warning + "\n";
  return text;
}

struct DegreeCase {
  int degree;
  double residualSquares;  // from the exact coefficients
  double rSquared;
  double tolerance;
};

class SampleTable : public testing::TestWithParam<DegreeCase> {};

// The values agree bit for bit with the literal definition of the curve's
// samples and the residuals and squares follow from them; the sum is that of
// the drawn polynomial's exact values, rounded once, not of the rounded ones
// (4.9e-32 in place of 3.4e-36 at degree 4).
TEST_P(SampleTable, ValuesAreThoseOfTheCurveAndTheSumsFollow) {
  const DegreeCase& c = GetParam();
  const FitRecord record = Record(kSampleTable, c.degree);
  const FitTable table = TabulateFit(record);
  ASSERT_EQ(table.rows.size(), kSampleTable.size());
  ASSERT_TRUE(table.complete);
  for (std::size_t k = 0; k < kSampleTable.size(); ++k) {
    const FitTableRow& row = table.rows[k];
    SCOPED_TRACE(k);
    EXPECT_EQ(row.x, kSampleTable[k].x);
    EXPECT_EQ(row.y, kSampleTable[k].y);
    ASSERT_TRUE(row.value.has_value());
    EXPECT_EQ(*row.value, LiteralValue(record.solved, row.x));
    EXPECT_EQ(row.residual, static_cast<Ext>(row.y) - *row.value);
    EXPECT_EQ(row.square, row.residual * row.residual);
  }
  EXPECT_EQ(table.residualSquares, ExactSquares(record));
  EXPECT_NEAR(static_cast<double>(table.residualSquares), c.residualSquares, c.tolerance);
  EXPECT_NEAR(static_cast<double>(table.rootMeanSquare), std::sqrt(c.residualSquares / 5), std::sqrt(c.tolerance));
  ASSERT_TRUE(table.hasRSquared);
  EXPECT_NEAR(static_cast<double>(table.rSquared), c.rSquared, 1e-12);
  EXPECT_EQ(table.interpolates, c.degree == 4);
}

// Degree 1: P(x) = 3.02 - 0.02 x. Degree 2: P(x) = 69/70 x^2 - x/50 +
// 367/350, residuals 0.48/7, -1.08/7, 0.36/7, 0.6/7, -0.36/7. Degree 4
// passes through every point. The total sum of squares about the mean 3.02
// is 13.648.
INSTANTIATE_TEST_SUITE_P(Degrees, SampleTable,
                         testing::Values(DegreeCase{1, 13.644, 1 - 13.644 / 13.648, 1e-12},
                                         DegreeCase{2, 2.016 / 49, 1 - 2.016 / 49 / 13.648, 1e-12},
                                         DegreeCase{4, 0, 1, 1e-28}),
                         [](const testing::TestParamInfo<DegreeCase>& param_info) {
                           return "Degree" + std::to_string(param_info.param.degree);
                         });

TEST(FitSheet, SampleTableAtDegreeTwoReadsAsTheUserExpects) {
  const FitSheet sheet = FitSheetOf(TabulateFit(Record(kSampleTable, 2)));
  EXPECT_EQ(sheet.sizes, "Počet bodů: 5, stupeň polynomu: 2");
  ASSERT_EQ(sheet.coefficients.rows.size(), 3u);
  const double exact[] = {69.0 / 70, -1.0 / 50, 367.0 / 350};
  std::string polynomial = "P(x) = ";
  for (int q = 0; q < 3; ++q) {
    const std::vector<std::string>& row = sheet.coefficients.rows[static_cast<std::size_t>(q)];
    EXPECT_EQ(row[0], std::to_string(2 - q));
    EXPECT_NEAR(std::stod(row[1]), exact[q], 1e-15) << row[1];
    // The shortest text of an extended real has at most 21 significant digits.
    EXPECT_LE(std::count_if(row[1].begin(), row[1].end(), [](char d) { return d >= '0' && d <= '9'; }), 22) << row[1];
    polynomial += q == 0 ? row[1] : (exact[q] < 0 ? " - " + row[1].substr(1) : " + " + row[1]);
    polynomial += q == 0 ? "*x^2" : q == 1 ? "*x" : "";
  }
  // Highest power first, each coefficient as in the table.
  EXPECT_EQ(sheet.polynomial, polynomial);
  ASSERT_EQ(sheet.points.rows.size(), 5u);
  const std::vector<std::string>& first = sheet.points.rows[0];
  ASSERT_EQ(first.size(), sheet.points.header.size());
  EXPECT_EQ(first[0], "1");
  EXPECT_EQ(first[1], "-2");
  EXPECT_EQ(first[2], "5.1");
  EXPECT_NEAR(std::stod(first[3]), 5.1 - 0.48 / 7, 1e-14);
  EXPECT_NEAR(std::stod(first[4]), 0.48 / 7, 1e-14);
  EXPECT_NEAR(std::stod(first[5]), 0.48 / 7 * 0.48 / 7, 1e-14);
  EXPECT_TRUE(sheet.warnings.empty()) << AllWarnings(sheet);
}

// Two points share x = 0: degree 2 interpolates through (0, 2), the mean
// of their y, and through (1, 2) and (2, 5): P(x) = 1.5 x^2 - 1.5 x + 2.
TEST(FitTable, RepeatedXLeavesOnlyTheSpreadAboutTheMean) {
  const FitTable table = TabulateFit(Record({{0, 1}, {0, 3}, {1, 2}, {2, 5}}, 2));
  ASSERT_EQ(table.rows.size(), 4u);
  EXPECT_NEAR(*table.rows[0].value, 2, 1e-13);
  EXPECT_NEAR(static_cast<double>(table.rows[0].residual), -1, 1e-13);
  EXPECT_NEAR(static_cast<double>(table.rows[1].residual), 1, 1e-13);
  EXPECT_NEAR(static_cast<double>(table.residualSquares), 2, 1e-12);
  EXPECT_EQ(table.report.distinctX, 3);
  EXPECT_TRUE(table.interpolates);
  const std::string warnings = AllWarnings(FitSheetOf(table));
  EXPECT_NE(warnings.find("průměrem jeho hodnot y (interpolace)"), std::string::npos) << warnings;
}

struct WarningCase {
  const char* name;
  std::vector<TPoint3> points;
  int degree;
  const char* piece;  // a piece of a warning
  bool warns;         // whether the warnings hold it
};

class SheetWarnings : public testing::TestWithParam<WarningCase> {};

TEST_P(SheetWarnings, InterpolationIsNamedOnlyWhenTheDegreeAllowsNoMore) {
  const WarningCase& c = GetParam();
  const std::string warnings = AllWarnings(FitSheetOf(TabulateFit(Record(c.points, c.degree))));
  EXPECT_EQ(warnings.find(c.piece) != std::string::npos, c.warns) << warnings;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetWarnings,
    testing::Values(WarningCase{"ThroughEveryPoint", kSampleTable, 4, "prochází všemi body (interpolace)", true},
                    WarningCase{"LineThroughTwoPoints", {{0, 1}, {1, 3}}, 1, "prochází všemi body (interpolace)", true},
                    WarningCase{"FewerCoefficientsThanPoints", kSampleTable, 3, "interpolace", false},
                    // Too few distinct x: the fit report's own warning, not this one.
                    WarningCase{"TooFewDistinctX", {{0, 1}, {0, 3}, {1, 2}, {2, 5}}, 3, "interpolace", false},
                    WarningCase{"TooFewDistinctXIsStillReported",
                                {{0, 1}, {0, 3}, {1, 2}, {2, 5}},
                                3,
                                "počet bodů s\u00A0různým x je 3",
                                true},
                    // No solution, no polynomial to pass through the points.
                    WarningCase{"SolverGaveUp", {{0, 1}, {0, 2}}, 1, "interpolace", false},
                    WarningCase{"SolverGaveUpIsStillReported", {{0, 1}, {0, 2}}, 1, "nekonečně mnoho řešení", true}),
    [](const testing::TestParamInfo<WarningCase>& param_info) { return std::string(param_info.param.name); });

TEST(FitTable, EveryYTheSameHasNoRSquared) {
  const FitTable table = TabulateFit(Record({{-1, 2}, {0, 2}, {1, 2}, {3, 2}}, 1));
  EXPECT_TRUE(table.complete);
  EXPECT_FALSE(table.hasRSquared);
  EXPECT_LT(table.residualSquares, 1e-28L);
  const FitSheet sheet = FitSheetOf(table);
  ASSERT_EQ(sheet.summary.rows.size(), 3u);
  EXPECT_EQ(sheet.summary.rows[2][0], "Koeficient determinace R²");
  EXPECT_EQ(sheet.summary.rows[2][1], "nelze určit (všechna y jsou stejná)");
}

// A polynomial that is not the least-squares one (no solution, or too few
// distinct x to determine it) has no R²; the sums of its residuals, which
// the rows above them show, stand.
TEST(FitTable, UndeterminedFitHasNoRSquaredButItsSums) {
  for (const auto& [points, degree] : {std::pair{std::vector<TPoint3>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, 1},
                                       std::pair{std::vector<TPoint3>{{1, 1}, {1, 2}, {2, 3}}, 2}}) {
    const FitTable table = TabulateFit(Record(points, degree));
    SCOPED_TRACE(points.size());
    EXPECT_TRUE(table.complete);
    EXPECT_FALSE(table.hasRSquared);
    const FitSheet sheet = FitSheetOf(table);
    ASSERT_EQ(sheet.summary.rows.size(), 3u);
    EXPECT_EQ(sheet.summary.rows[0][1], ShortestExtText(table.residualSquares));
    EXPECT_EQ(sheet.summary.rows[2][1], "nelze určit");
  }
}

// A value beyond the range of a 64-bit real at one point: that row has no
// value and the sums cannot be told, but the other rows stand.
TEST(FitTable, ValueBeyondTheRangeLeavesTheSumsOpen) {
  FitRecord record = Record({{0.5, 1}, {2, 1}, {1, 1}}, 2);
  record.solved.FitCoeffs[0] = 1e308L;  // 4e308 at x = 2
  record.solved.FitCoeffs[1] = 0;
  record.solved.FitCoeffs[2] = 0;
  const FitTable table = TabulateFit(record);
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0].value, 2.5e307);
  EXPECT_FALSE(table.rows[1].value.has_value());
  EXPECT_EQ(table.rows[2].value, 1e308);
  EXPECT_FALSE(table.complete);
  EXPECT_FALSE(table.hasRSquared);
  const FitSheet sheet = FitSheetOf(table);
  EXPECT_EQ(sheet.points.rows[1][3], "příliš velké");
  EXPECT_EQ(sheet.summary.rows[0][1], "nelze určit");
  EXPECT_NE(AllWarnings(sheet).find("pro program příliš velká"), std::string::npos);
}

// Tables copy into a spreadsheet: every row of a table has as many
// tab-separated cells as its header.
TEST(FitSheet, TextHasTabSeparatedTablesUnderTheirTitles) {
  FitSheet sheet = FitSheetOf(TabulateFit(Record(kSampleTable, 4)));
  sheet.note = "Poznámka";
  const std::string text = FitSheetText(sheet);
  EXPECT_EQ(text.rfind("Poznámka\n\nP(x) = ", 0), 0u) << text;
  const std::size_t points = text.find(std::string(kPointsTitle) + "\n");
  ASSERT_NE(points, std::string::npos) << text;
  std::size_t at = points + kPointsTitle.size() + 1;
  for (int line = 0; line < 6; ++line) {  // header and five points
    const std::size_t end = text.find('\n', at);
    ASSERT_NE(end, std::string::npos);
    const std::string row = text.substr(at, end - at);
    EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 5) << row;
    at = end + 1;
  }
  EXPECT_NE(text.find(std::string(kCoefficientsTitle) + "\nexponent\tkoeficient\n4\t"), std::string::npos) << text;
  EXPECT_NE(text.find("\nSoučet čtverců odchylek\t"), std::string::npos) << text;
  EXPECT_NE(text.find("\n\nPozor: počet bodů s\u00A0různým x je právě"), std::string::npos) << text;
}

}  // namespace
}  // namespace aprox
