/*
 * Checks the least-squares polynomial fit at three levels: the integer power, the building of the
 * normal equations and their solution by elimination. Fit carries a small table of points from the
 * builder to the solver, while HandBuilt skips the builder and writes the system directly, so that
 * single pivots can be controlled. Rows, columns and coefficients run from the highest power down
 * to the constant term. Expected values are exact where the arithmetic is exact and otherwise
 * compared within a tolerance in extended precision.
 */
#include "fit/least_squares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "base/arith_fault.h"

namespace aprox {
namespace {

struct Fit {
  LeastSquares ls;
  PointBuffer points{};
  std::int32_t count = 0;

  // The degree is stored unbounded, so a test can pass 25 or -4 and see what the fit makes of it.
  Fit(std::initializer_list<std::pair<double, double>> xy, std::int32_t degree) {
    for (const auto& [x, y] : xy) points[count++] = TPoint3{x, y, 0};
    ls.FitDegree = degree;
  }
  void Build() { BuildNormalEquations(ls, points, count); }
  // SolveGauss exchanges rows inside NormalMatrix itself, so the system is built anew before it is
  // solved. Its result is dropped here; the callers look at the coefficients.
  void Solve() {
    Build();
    SolveGauss(ls);
  }
};

// The table the program starts with.
Fit SampleTable(std::int32_t degree) { return Fit({{-2, 5.1}, {-1, 1.9}, {0, 1.1}, {1, 2.1}, {2, 4.9}}, degree); }

// |actual - expected| <= tolerance, compared in extended precision.
testing::AssertionResult Near(Ext actual, Ext expected, Ext tolerance) {
  // The bound is inclusive, so a tolerance of 0 asks for equality. A NaN fails the comparison and
  // is reported as a failure.
  if (Abs(actual - expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

void ExpectCoeffs(const LeastSquares& ls, const std::vector<long double>& expected, long double tolerance) {
  // A polynomial of degree m has m + 1 coefficients. The assertion leaves this helper before the
  // loop could compare entries that do not belong to the fit.
  ASSERT_EQ(static_cast<std::size_t>(ls.FitDegree) + 1, expected.size());
  for (std::size_t q = 0; q < expected.size(); ++q) {
    EXPECT_TRUE(Near(ls.FitCoeffs[q], expected[q], tolerance)) << "FitCoeffs[" << q << "]";
  }
}

void ExpectAllZero(const LeastSquares& ls) {
  for (std::int32_t q = 0; q <= ls.FitDegree; ++q) EXPECT_EQ(ls.FitCoeffs[q], 0) << "FitCoeffs[" << q << "]";
}

TEST(IntPowerExt, MultipliesRepeatedlyInExtendedPrecision) {
  // The sum of x^0 must equal the number of points even when one of them has x = 0.
  EXPECT_EQ(IntPowerExt(0, 0), 1);
  EXPECT_EQ(IntPowerExt(-7.5, 0), 1);
  EXPECT_EQ(IntPowerExt(2, 10), 1024);
  EXPECT_EQ(IntPowerExt(-3, 3), -27);
  EXPECT_EQ(IntPowerExt(0.1, 2), static_cast<Ext>(0.1) * static_cast<Ext>(0.1));
  EXPECT_NE(IntPowerExt(0.1, 2), static_cast<Ext>(0.1 * 0.1));  // not rounded to double
  EXPECT_EQ(IntPowerExt(2, -2), 0.25L);
  EXPECT_THROW(IntPowerExt(0, -1), FloatDivideByZero);
  EXPECT_THROW(IntPowerExt(1e300, 20), FloatOverflow);  // 1e6000 is beyond the extended range
}

TEST(BuildNormalEquations, SampleTableOfDegreeTwo) {
  Fit fit = SampleTable(2);
  fit.ls.FitCoeffs[0] = 99;  // cleared by the builder
  fit.Build();
  // Entry [p][q] is the sum of x^(4-p-q): the corner is 16 + 1 + 0 + 1 + 16 = 34, the last entry
  // the 5 points. These sums are whole numbers and compared exactly; the right side contains
  // rounded decimals such as 5.1 and gets a tolerance.
  const long double expected[3][3] = {{34, 0, 10}, {0, 10, 0}, {10, 0, 5}};
  for (int p = 0; p < 3; ++p)
    for (int q = 0; q < 3; ++q) EXPECT_EQ(fit.ls.NormalMatrix[p][q], expected[p][q]) << p << "," << q;
  EXPECT_TRUE(Near(fit.ls.NormalRhs[0], 44, 1e-14L));
  EXPECT_TRUE(Near(fit.ls.NormalRhs[1], -0.2L, 1e-14L));
  EXPECT_TRUE(Near(fit.ls.NormalRhs[2], 15.1L, 1e-14L));
  ExpectAllZero(fit.ls);
}

TEST(BuildNormalEquations, SampleTableOfDegreeOne) {
  Fit fit = SampleTable(1);
  fit.Build();
  EXPECT_EQ(fit.ls.NormalMatrix[0][0], 10);
  EXPECT_EQ(fit.ls.NormalMatrix[0][1], 0);
  EXPECT_EQ(fit.ls.NormalMatrix[1][0], 0);
  EXPECT_EQ(fit.ls.NormalMatrix[1][1], 5);
}

// The sums must be, bit for bit, those of the literal definition: every
// entry summed from 0 over the points in order, every power by IntPowerExt.
TEST(BuildNormalEquations, MatchesTheLiteralSumsOfPowersBitForBit) {
  Fit fit({{-2.7, 0.3}, {0.1, 1e-3}, {1.0 / 3, -7.25}, {2.9, 5.5}, {-0.05, 2}, {1.7, -1.1}}, 10);
  fit.Build();
  const std::int32_t m = fit.ls.FitDegree;
  for (std::int32_t i = 0; i <= m; ++i) {
    for (std::int32_t j = 0; j <= m; ++j) {
      Ext a = 0;
      // Rounded addition depends on its order, so the points must be summed from the first to the
      // last to match in every bit.
      for (std::int32_t k = 0; k < fit.count; ++k) a += IntPowerExt(fit.points[k].x, i + j);
      // Powers i and j count up while the indices count down: with m = 10, i = j = 0 is entry
      // [10][10], the count of 6 points.
      EXPECT_EQ(fit.ls.NormalMatrix[m - i][m - j], a) << "NormalMatrix[" << m - i << "][" << m - j << "]";
    }
    Ext b = 0;
    for (std::int32_t k = 0; k < fit.count; ++k)
      b += IntPowerExt(fit.points[k].x, i) * static_cast<Ext>(fit.points[k].y);
    EXPECT_EQ(fit.ls.NormalRhs[m - i], b) << "NormalRhs[" << m - i << "]";
  }
}

TEST(BuildNormalEquations, SumOfPowersBeyondTheExtendedRangeIsAnOverflow) {
  // Degree 10 needs the sum of x^20, and 1e300^20 is 1e6000.
  Fit fit({{1e300, 1}, {2e300, 2}}, 10);
  EXPECT_THROW(fit.Build(), FloatOverflow);
}

struct SolveCase {
  const char* name;
  Fit fit;
  std::vector<long double> coeffs;  // empty: all zero
  long double tolerance;
};

const std::vector<SolveCase>& SolveCases() {
  static const std::vector<SolveCase> cases = [] {
    std::vector<SolveCase> c = {
        {"SampleTableDegree1", SampleTable(1), {-1.0L / 50, 151.0L / 50}, 1e-15L},
        {"SampleTableDegree2", SampleTable(2), {69.0L / 70, -1.0L / 50, 367.0L / 350}, 1e-15L},
        {"SampleTableDegree4", SampleTable(4), {1.0L / 40, -1.0L / 20, 7.0L / 8, 3.0L / 20, 11.0L / 10}, 1e-14L},
        {"ThreePointsDegree2", Fit({{0, 1}, {1, 3}, {2, 7}}, 2), {1, 1, 1}, 1e-15L},
    };
    // Five points with different x determine at most five coefficients; from degree 5 on there are
    // six or more, and the system is singular.
    for (std::int32_t m = 5; m <= kMaxDegree; ++m)
      c.push_back({"SampleTableFewerPointsThanCoeffs", SampleTable(m), {}, 0});
    // Degree 0 is left out, since the mean of y solves it even when all x are equal. For x = 2 and
    // degree 1 the matrix is {16, 8}, {8, 4}; elimination leaves 4 - 8 * 8 / 16 = 0 as the last
    // pivot.
    for (std::int32_t m = 1; m <= kMaxDegree; ++m) {
      c.push_back({"AllXZero", Fit({{0, 1}, {0, 2}, {0, 4}}, m), {}, 0});
      c.push_back({"AllXTwo", Fit({{2, 1}, {2, 2}, {2, 4}, {2, 5}}, m), {}, 0});
    }
    return c;
  }();
  return cases;
}

TEST(SolveGauss, CoefficientsOrZeroWhenItGivesUp) {
  for (const SolveCase& c : SolveCases()) {
    SCOPED_TRACE(testing::Message() << c.name << " degree " << c.fit.ls.FitDegree);
    // Solving changes the fit, so it works on a copy of the shared constant case.
    Fit fit = c.fit;
    fit.Solve();
    if (c.coeffs.empty()) {
      ExpectAllZero(fit.ls);
    } else {
      ExpectCoeffs(fit.ls, c.coeffs, c.tolerance);
    }
  }
}

TEST(SolveGauss, DegreeIsBoundedToTheArrays) {
  Fit high = SampleTable(25);
  high.Solve();
  EXPECT_EQ(high.ls.FitDegree, kMaxDegree);
  ExpectAllZero(high.ls);

  Fit low({{1, 2}, {3, 4}}, -4);
  low.Solve();
  EXPECT_EQ(low.ls.FitDegree, 0);
  ExpectCoeffs(low.ls, {3}, 0);  // the mean of the y values
}

// A hand-built system of degree 2, as the builder would leave it.
struct HandBuilt : testing::Test {
  LeastSquares ls;
  // Zeroes the coefficients as the builder does; the tests where the solver gives up expect to
  // find zeros there.
  void Set(const Ext (&a)[3][3], const Ext (&b)[3]) {
    ls.FitDegree = 2;
    for (int p = 0; p < 3; ++p) {
      for (int q = 0; q < 3; ++q) ls.NormalMatrix[p][q] = a[p][q];
      ls.NormalRhs[p] = b[p];
      ls.FitCoeffs[p] = 0;
    }
  }
};

TEST_F(HandBuilt, SmallPivotIsExchangedWithTheFirstNonZeroRowBelow) {
  // The next Ext below 1e-8: its significand is not a power of two, so less
  // than one unit in the last place off rounds to one unit down.
  const Ext small = 1e-8L;
  const Ext pivot = small * (1 - std::numeric_limits<Ext>::epsilon() / 2);
  // If the product rounded back to 1e-8, the pivot would be kept and no exchange would be tested.
  ASSERT_LT(pivot, small);
  Set({{pivot, 1, 0}, {0.5L, 2, 1}, {3, 0, 1}}, {10, 20, 30});
  SolveGauss(ls);
  // Row 1 (0.5), not the largest entry (3), became the pivot row.
  EXPECT_EQ(ls.NormalMatrix[0][0], 0.5L);
  EXPECT_EQ(ls.NormalMatrix[0][1], 2);
  EXPECT_EQ(ls.NormalRhs[0], 20);
}

TEST_F(HandBuilt, ZeroEntriesBelowASmallPivotAreSkipped) {
  Set({{0, 1, 0}, {0, 2, 1}, {3, 0, 1}}, {10, 20, 30});
  EXPECT_TRUE(SolveGauss(ls));
  EXPECT_EQ(ls.NormalMatrix[0][0], 3);
  EXPECT_EQ(ls.NormalRhs[0], 30);
  // The exchange keeps the system: 3a + c = 30, b = 10, 2b + c = 20.
  EXPECT_TRUE(Near(ls.FitCoeffs[0], 10, 1e-15L));
  // After the exchange, half of row 1 is subtracted from the last row, leaving -0.5c = 0. Hence c
  // = 0, b = 20 / 2 = 10 and a = 30 / 3 = 10.
  EXPECT_TRUE(Near(ls.FitCoeffs[1], 10, 1e-15L));
  EXPECT_TRUE(Near(ls.FitCoeffs[2], 0, 1e-15L));
}

TEST_F(HandBuilt, PivotAtTheThresholdIsKept) {
  // Only a pivot strictly below 1e-8 is exchanged.
  Set({{1e-8L, 1, 0}, {0.5L, 2, 1}, {3, 0, 1}}, {10, 20, 30});
  SolveGauss(ls);
  EXPECT_EQ(ls.NormalMatrix[0][0], 1e-8L);
  EXPECT_EQ(ls.NormalRhs[0], 10);
}

TEST_F(HandBuilt, GivesUpWithoutAPivotInAColumn) {
  Set({{0, 1, 0}, {0, 2, 1}, {0, 0, 1}}, {10, 20, 30});
  EXPECT_FALSE(SolveGauss(ls));
  ExpectAllZero(ls);
}

TEST_F(HandBuilt, GivesUpOnAZeroLastDiagonalEntry) {
  // The last column has no row below it to exchange with, so a zero there ends the solution.
  Set({{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {10, 20, 30});
  EXPECT_FALSE(SolveGauss(ls));
  ExpectAllZero(ls);
}

TEST_F(HandBuilt, QuotientBeyondTheExtendedRangeIsAnOverflow) {
  // The pivot 1e-8 is just large enough to stay, and 1e4930 / 1e-8 = 1e4938 exceeds the largest
  // extended number, about 1.19e4932.
  Set({{1e-8L, 1, 0}, {1e4930L, 2, 1}, {3, 0, 1}}, {10, 20, 30});
  EXPECT_THROW(SolveGauss(ls), FloatOverflow);
}

// Every point Points can hold takes part, not just the first 100: the
// straight line through 801 points is the ordinary regression line.
TEST(LeastSquares, AllPointsOfAFullBufferTakePart) {
  Fit fit({}, 1);
  for (int k = 0; k < kBufferSize; ++k) {
    const double x = k * 0.25;
    // The jump at k = 100, from y = 1 to y = 26 at x = 25, makes a fit that ignores the later
    // points clearly different.
    fit.points[k] = TPoint3{x, k < 100 ? 1.0 : 1.0 + x, 0};
  }
  fit.count = kBufferSize;
  fit.Solve();

  long double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (int k = 0; k < kBufferSize; ++k) {
    const long double x = fit.points[k].x, y = fit.points[k].y;
    sx += x, sy += y, sxx += x * x, sxy += x * y;
  }
  const long double n = kBufferSize;
  // The closed formula of the regression line gives the expected values without using the normal
  // equations code.
  const long double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  const long double intercept = (sy - slope * sx) / n;
  ExpectCoeffs(fit.ls, {slope, intercept}, 1e-12L);
  EXPECT_GT(fit.ls.FitCoeffs[0], 0.5L);  // the first 100 points alone give slope 0
}

}  // namespace
}  // namespace aprox
