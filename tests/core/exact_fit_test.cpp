#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/text_to_real.h"
#include "exact/exact_fit.h"
#include "exact/exact_report.h"
#include "exact/exact_text.h"
#include "fit/fit_table.h"
#include "fit/least_squares.h"

namespace aprox::exact {
namespace {

// An independent exact solution: the normal equations in x built from the
// points' rational values and solved by Gauss-Jordan elimination in
// rationals, with the inverse beside the solution.
struct RationalSolution {
  std::vector<Rational> coefficients;  // a0 first
  std::vector<std::vector<Rational>> matrix;
  std::vector<std::vector<Rational>> inverse;
};

RationalSolution SolveRational(const std::vector<TPoint3>& points, int degree) {
  const int n = degree + 1;
  std::vector<std::vector<Rational>> a(n, std::vector<Rational>(2 * n + 1));
  for (const TPoint3& p : points) {
    const Rational x = ExactValue(p.x).Reduced();
    const Rational y = ExactValue(p.y).Reduced();
    std::vector<Rational> powers{1};
    for (int e = 1; e < 2 * n; ++e) powers.push_back(powers.back() * x);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) a[i][j] += powers[i + j];
    for (int i = 0; i < n; ++i) a[i][2 * n] += powers[i] * y;
  }
  RationalSolution s;
  for (int i = 0; i < n; ++i) {
    s.matrix.emplace_back(a[i].begin(), a[i].begin() + n);
    a[i][n + i] = 1;
  }
  for (int k = 0; k < n; ++k) {
    int pivot = k;
    while (a[pivot][k] == 0) ++pivot;
    std::swap(a[k], a[pivot]);
    const Rational p = a[k][k];
    for (auto& v : a[k]) v /= p;
    for (int i = 0; i < n; ++i) {
      if (i == k) continue;
      const Rational f = a[i][k];
      for (int j = 0; j < 2 * n + 1; ++j) a[i][j] -= f * a[k][j];
    }
  }
  for (int i = 0; i < n; ++i) {
    s.coefficients.push_back(a[i][2 * n]);
    s.inverse.emplace_back(a[i].begin() + n, a[i].begin() + 2 * n);
  }
  return s;
}

Rational OneNorm(const std::vector<std::vector<Rational>>& m) {
  Rational best = 0;
  for (std::size_t j = 0; j < m.size(); ++j) {
    Rational sum = 0;
    for (const auto& row : m) sum += abs(row[j]);
    best = std::max(best, sum);
  }
  return best;
}

// The polynomial's value by Horner's rule in rationals.
Rational ValueAt(const std::vector<Rational>& coefficients, double x) {
  Rational value = 0;
  for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) value = value * ExactValue(x).Reduced() + *c;
  return value;
}

Rational Sse(const std::vector<TPoint3>& points, const std::vector<Rational>& coefficients) {
  Rational sum = 0;
  for (const TPoint3& p : points) {
    const Rational e = ExactValue(p.y).Reduced() - ValueAt(coefficients, p.x);
    sum += e * e;
  }
  return sum;
}

// A fit as the layer leaves it: the points and the coefficients its
// extended-precision elimination found.
FitRecord LayerFit(const std::vector<TPoint3>& points, int degree) {
  FitRecord fit;
  fit.pointCount = static_cast<std::int32_t>(points.size());
  std::copy(points.begin(), points.end(), fit.points.begin());
  fit.built.FitDegree = degree;
  BuildNormalEquations(fit.built, fit.points, fit.pointCount);
  fit.solved = fit.built;
  fit.solverGaveUp = !SolveGauss(fit.solved);
  return fit;
}

// A fit of points typed into the table: each read as Konstrukce reads it,
// with its texts kept.
FitRecord TypedFit(const std::vector<PointTexts>& texts, int degree) {
  std::vector<TPoint3> points;
  for (const PointTexts& t : texts) points.push_back({TextToReal(t.x), TextToReal(t.y), 0});
  FitRecord fit = LayerFit(points, degree);
  fit.texts = texts;
  return fit;
}

std::vector<TPoint3> Points(const std::vector<double>& xs, const std::vector<double>& ys) {
  std::vector<TPoint3> points;
  for (std::size_t i = 0; i < xs.size(); ++i) points.push_back({xs[i], ys[i], 0});
  return points;
}

// The first 15 points of a certified degree-10 regression data set, as
// published (y, then x, there).
std::vector<TPoint3> CertifiedSubset() {
  return Points(
      {-6.860120914, -4.324130045, -4.358625055, -4.358426747, -6.955852379, -6.661145254, -6.355462942, -6.118102026,
       -7.115148017, -6.815308569, -6.519993057, -6.204119983, -5.853871964, -6.109523091, -5.79832982},
      {0.8116, 0.9072, 0.9052, 0.9039, 0.8053, 0.8377, 0.8667, 0.8809, 0.7975, 0.8162, 0.8515, 0.8766, 0.8885, 0.8859,
       0.8959});
}

// x = 1000 ... 1014: the normal equations of degree 8 lose every digit.
std::vector<TPoint3> FarFromZero() {
  std::vector<TPoint3> points;
  for (int i = 0; i < 15; ++i) points.push_back({1000.0 + i, std::sin(i * 0.7) + 0.1 * i, 0});
  return points;
}

constexpr PlotWindow kFarWindow{999, 1015, -2, 3};

struct ExactCase {
  const char* name;
  std::vector<TPoint3> points;
  int degree;
};

class ExactAgainstRational : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactAgainstRational, CoefficientsConditionAndSumsAgree) {
  const ExactCase& c = GetParam();
  const RationalSolution independent = SolveRational(c.points, c.degree);
  const ExactReport report = MakeExactReport(LayerFit(c.points, c.degree), kFarWindow, std::nullopt);
  ASSERT_EQ(report.exact.size(), independent.coefficients.size());
  for (std::size_t p = 0; p < report.exact.size(); ++p) {
    EXPECT_EQ(report.exact[p].Reduced(), independent.coefficients[p]) << p;
    EXPECT_EQ(ExactValueAt(report.exact, -7.5).Reduced(), ValueAt(independent.coefficients, -7.5));
  }
  ASSERT_TRUE(report.condition);
  EXPECT_EQ(*report.condition, ToDouble(OneNorm(independent.matrix) * OneNorm(independent.inverse)));
  const DegreeRow& row = report.degrees.at(static_cast<std::size_t>(c.degree - 1));
  EXPECT_EQ(row.sse, ToDouble(Sse(c.points, independent.coefficients)));
  EXPECT_DOUBLE_EQ(row.rmse, std::sqrt(row.sse / static_cast<double>(c.points.size())));
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ExactAgainstRational,
    ::testing::Values(ExactCase{"certified_subset_degree_10", CertifiedSubset(), 10},
                      ExactCase{"certified_subset_degree_3", CertifiedSubset(), 3},
                      ExactCase{"far_from_zero_degree_8", FarFromZero(), 8},
                      ExactCase{"sample_table_degree_2", Points({-2, -1, 0, 1, 2}, {5.1, 1.9, 1.1, 2.1, 4.9}), 2}),
    [](const ::testing::TestParamInfo<ExactCase>& param) { return std::string(param.param.name); });

TEST(ExactReport, FailingNormalEquationsAreTold) {
  for (const ExactCase& c : {ExactCase{"certified", CertifiedSubset(), 10}, ExactCase{"far", FarFromZero(), 8}}) {
    const ExactReport report = MakeExactReport(LayerFit(c.points, c.degree), kFarWindow, std::nullopt);
    for (int digits : report.correctDigits) EXPECT_EQ(digits, 0) << c.name;
    ASSERT_TRUE(report.condition) << c.name;
    EXPECT_GT(LostDigits(*report.condition), 19) << c.name;
  }
  const ExactReport far = MakeExactReport(LayerFit(FarFromZero(), 8), kFarWindow, std::nullopt);
  ASSERT_TRUE(far.maxDeviationPx);
  EXPECT_GE(*far.maxDeviationPx, kVisibleDeviationPx);
}

// Leave-one-out errors from the leverages agree with fits of the other points.
TEST(ExactReport, LeaveOneOutAgreesWithRefits) {
  const std::vector<TPoint3> points = FarFromZero();
  const ExactReport report = MakeExactReport(LayerFit(points, 2), kFarWindow, std::nullopt);
  for (int degree : {1, 2, 4}) {
    Rational sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      std::vector<TPoint3> others = points;
      others.erase(others.begin() + static_cast<long>(i));
      const Rational e =
          ExactValue(points[i].y).Reduced() - ValueAt(SolveRational(others, degree).coefficients, points[i].x);
      sum += e * e;
    }
    const double expected = std::sqrt(ToDouble(sum / static_cast<int>(points.size())));
    ASSERT_TRUE(report.degrees.at(static_cast<std::size_t>(degree - 1)).looRmse);
    EXPECT_DOUBLE_EQ(*report.degrees[static_cast<std::size_t>(degree - 1)].looRmse, expected) << degree;
  }
}

// Points on y = 3 - x + x^3/4: every degree from 3 fits them exactly, and of
// the equal leave-one-out errors the lowest degree is recommended.
TEST(ExactReport, PointsOnAPolynomial) {
  std::vector<TPoint3> points;
  for (double x = -2; x <= 2; x += 0.5) points.push_back({x, 3 - x + x * x * x / 4, 0});
  const ExactReport report = MakeExactReport(LayerFit(points, 3), {-3, 3, -1, 6}, std::nullopt);
  const std::vector<Rational> expected{3, -1, 0, Rational(1, 4)};
  ASSERT_EQ(report.exact.size(), expected.size());
  for (std::size_t p = 0; p < expected.size(); ++p) EXPECT_EQ(report.exact[p].Reduced(), expected[p]);
  ASSERT_EQ(report.degrees.size(), 8u);
  for (const DegreeRow& row : report.degrees) {
    if (row.degree < 3) {
      EXPECT_GT(row.sse, 0);
      continue;
    }
    EXPECT_EQ(row.sse, 0) << row.degree;
    EXPECT_EQ(row.r2, 1.0) << row.degree;
    // Leaving a point out of 9 leaves too few for degree 8.
    if (row.degree < 8) {
      EXPECT_EQ(row.looRmse, 0.0) << row.degree;
    } else {
      EXPECT_FALSE(row.looRmse) << row.degree;
    }
    EXPECT_EQ(row.adjustedR2.has_value(), 9 - row.degree - 1 > 0) << row.degree;
  }
  EXPECT_EQ(report.recommendedDegree, 3);
  ASSERT_TRUE(report.maxDeviationPx);
  EXPECT_LT(*report.maxDeviationPx, 1e-9);
}

// Degree 4 of 5 points: leaving a point out leaves 4 distinct x, too few.
TEST(ExactReport, FiguresThatDoNotExist) {
  const std::vector<TPoint3> sample = Points({-2, -1, 0, 1, 2}, {5.1, 1.9, 1.1, 2.1, 4.9});
  const ExactReport report = MakeExactReport(LayerFit(sample, 5), {-3, 3, -1, 6}, std::nullopt);
  EXPECT_TRUE(report.exact.empty());
  EXPECT_TRUE(report.correctDigits.empty());
  EXPECT_FALSE(report.condition);
  EXPECT_FALSE(report.maxDeviationPx);
  ASSERT_EQ(report.degrees.size(), 4u);
  EXPECT_FALSE(report.degrees[3].looRmse);
  EXPECT_FALSE(report.degrees[3].adjustedR2);
  EXPECT_TRUE(report.degrees[2].looRmse);
  const ExactReport flat = MakeExactReport(LayerFit(Points({0, 1, 2}, {2, 2, 2}), 1), {-3, 3, -1, 6}, std::nullopt);
  EXPECT_FALSE(flat.degrees.at(0).r2);
  EXPECT_FALSE(flat.degrees.at(0).adjustedR2);
}

TEST(ExactReport, YourFunctionAtThePoints) {
  const std::vector<TPoint3> sample = Points({-2, -1, 0, 1, 2}, {5.1, 1.9, 1.1, 2.1, 4.9});
  const ExactReport report = MakeExactReport(LayerFit(sample, 2), {-3, 3, -1, 6}, std::vector<double>{5, 2, 1, 2, 5});
  ASSERT_TRUE(report.function);
  EXPECT_NEAR(report.function->sse, 0.05, 1e-14);
  ASSERT_TRUE(report.function->r2);
  EXPECT_NEAR(*report.function->r2, 1 - 0.05 / 13.648, 1e-14);
  EXPECT_FALSE(MakeExactReport(LayerFit(sample, 2), {-3, 3, -1, 6}, std::nullopt).function);
}

TEST(ExactText, SignificantDigits) {
  const struct {
    Fraction value;
    int digits;
    const char* text;
  } cases[] = {
      {{1, 3}, 20, "0.33333333333333333333"},
      {{4, 6}, 4, "0.6667"},
      {{-2, 3}, 6, "-0.666667"},
      {{7, 7}, 20, "1.0000000000000000000"},
      {{12345, 1}, 4, "12340"},  // a tie goes to the even digit
      {{12355, 1}, 4, "12360"},
      {{999995, 100000}, 5, "10.000"},  // rounding carries into a new digit
      {{-1, 4000000}, 20, "-2.5000000000000000000e-7"},
      {{1, 100000}, 4, "0.00001000"},
      {{Integer(10) * Integer("1000000000000000000000"), 1}, 4, "1.000e+22"},
      {{0, 5}, 4, "0.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(SignificantText(c.value, c.digits), c.text) << c.text;
}

TEST(ExactText, CorrectDigits) {
  const struct {
    Fraction computed;
    Fraction exact;
    int digits;
  } cases[] = {
      {{1, 1}, {3, 3}, 19},
      {{0, 1}, {0, 1}, 19},
      {{1, 1000000}, {0, 1}, 0},
      {{1001, 1000}, {1, 1}, 3},  // relative error exactly 1e-3
      {{2002, 2000}, {3, 3}, 3},
      {{105, 100}, {1, 1}, 1},
      {{2, 1}, {1, 1}, 0},
      {{-1, 1}, {1, 1}, 0},
      {{Integer("100000000000000000001"), Integer("100000000000000000000")}, {1, 1}, 19},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CorrectDigits(c.computed, c.exact), c.digits) << c.computed.num << "/" << c.computed.den;
}

TEST(ExactFit, RatiosRoundToTheNearestReal) {
  EXPECT_EQ(RatioToDouble(1, 3), 1.0 / 3);
  EXPECT_EQ(RatioToDouble(-2, 3), -2.0 / 3);
  EXPECT_EQ(RatioToDouble(Integer(1) << 2000, Integer(1) << 1999), 2.0);
  EXPECT_EQ(SqrtRatio(2, 1), std::sqrt(2.0));
  EXPECT_EQ(SqrtRatio(1, 4), 0.5);
  EXPECT_EQ(ExactValue(0.1).Reduced(), Rational(Integer("3602879701896397"), Integer(1) << 55));
  // 1/3 in 64 bits: 0xAAAAAAAAAAAAAAAB * 2^-65.
  EXPECT_EQ(ExactValue(static_cast<Ext>(-1) / 3).Reduced(),
            Rational(-Integer("12297829382473034411"), Integer(1) << 65));
  EXPECT_EQ(ToDouble(ExactValue(static_cast<Ext>(-1) / 3)), -1.0 / 3);
}

// Every text the table's reader takes is read exactly, as the same decimal
// fraction: the reader's real is its rounding.
TEST(ExactNumber, ReadsEveryTextAsTheTableReadsIt) {
  const struct {
    const char* text;
    Rational value;
  } cases[] = {
      {"0,1", Rational(1, 10)},
      {"-0,25", Rational(-1, 4)},
      {"\u2212"
       "2",
       Rational(-2)},  // the minus sign U+2212
      {"+3.", Rational(3)},
      {",5", Rational(1, 2)},
      {"  1.5E+2", Rational(150)},
      {"1e-3", Rational(1, 1000)},
      {"12abc", Rational(12)},  // the number the text starts with
      {"1e", Rational(1)},
      {"0,000", Rational(0)},
      {"", Rational(0)},
      {"abc", Rational(0)},
      {"-", Rational(0)},
      {"2.5e-320", Rational(25, 1) / pow(Integer(10), 321)},  // a subnormal
      {"1.7976931348623157e308", Rational(Integer(17976931348623157) * pow(Integer(10), 292))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<Rational> value = ExactNumber(c.text);
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, c.value);
    EXPECT_EQ(ToDouble(*value), TextToReal(c.text));
  }
}

// Texts too costly to compute with exactly are taken as stored.
TEST(ExactNumber, TooCostlyTextsAreTakenAsStored) {
  const std::string longest = "0," + std::string(kExactTextDigits - 1, '3') + "7";
  EXPECT_EQ(
      ExactNumber(longest)->str(),
      Rational(Integer("3" + std::string(kExactTextDigits - 2, '3') + "7"), pow(Integer(10), kExactTextDigits)).str());
  const std::string tooLong = "0," + std::string(kExactTextDigits, '3') + "7";
  for (const std::string& text : {tooLong, std::string("1e-400"), std::string("1e-999999999999999999999")}) {
    EXPECT_FALSE(ExactNumber(text)) << text.substr(0, 20);
  }
  FitRecord fit = TypedFit({{tooLong, "1e-400"}, {"1", "2"}}, 1);
  const std::vector<ExactPoint> points = ExactPoints(fit);
  EXPECT_EQ(points[0].x, ExactValue(TextToReal(tooLong)).Reduced());
  EXPECT_EQ(points[0].y, 0);
  EXPECT_EQ(points[1].y, 2);
}

// (0; 0,1) and (1; 0,2): the line 0,1 + 0,1 x exactly, not through the
// stored reals (0.10000000000000000555).
TEST(ExactReport, TheNumbersAsTyped) {
  const ExactReport report = MakeExactReport(TypedFit({{"0", "0,1"}, {"1", "0,2"}}, 1), {-3, 3, -1, 6}, std::nullopt);
  ASSERT_EQ(report.exact.size(), 2u);
  EXPECT_EQ(report.exact[0].Reduced(), Rational(1, 10));
  EXPECT_EQ(report.exact[1].Reduced(), Rational(1, 10));
  EXPECT_EQ(SignificantText(report.exact[0], kExactDigits), "0.10000000000000000000");
  // A clicked point has no text: its stored real.
  FitRecord clicked = TypedFit({{"0", "0,1"}, {"1", "0,2"}}, 1);
  clicked.texts.clear();
  EXPECT_EQ(MakeExactReport(clicked, {-3, 3, -1, 6}, std::nullopt).exact[0].Reduced(), ExactValue(0.1).Reduced());
}

// y = x² typed as decimals lies on the parabola exactly: every degree from 2
// fits it, and the tie goes to the lowest of them.
TEST(ExactReport, TypedPointsOnAParabolaRecommendTheParabola) {
  std::vector<PointTexts> texts;
  for (int i = 1; i <= 15; ++i) {
    const std::string square =
        std::to_string(i * i / 100) + "," + std::to_string(i * i % 100 / 10) + std::to_string(i * i % 10);
    texts.push_back({std::to_string(i / 10) + "," + std::to_string(i % 10), square});
  }
  const FitRecord fit = TypedFit(texts, 4);
  const ExactReport report = MakeExactReport(fit, {0, 2, 0, 3}, std::nullopt);
  EXPECT_EQ(report.recommendedDegree, 2);
  for (const DegreeRow& row : report.degrees) {
    if (row.degree < 2) continue;
    EXPECT_EQ(row.sse, 0) << row.degree;
    if (row.looRmse) EXPECT_EQ(*row.looRmse, 0) << row.degree;
  }
  const std::vector<Rational> expected{0, 0, 1, 0, 0};
  for (std::size_t p = 0; p < expected.size(); ++p) EXPECT_EQ(report.exact.at(p).Reduced(), expected[p]) << p;
  // The drawn polynomial's sum of squares is of the same typed points.
  EXPECT_GT(TabulateFit(fit).residualSquares, 0);
  EXPECT_LT(TabulateFit(fit).residualSquares, 1e-28);
}

// A coefficient whose exact value is 0 is judged by its term's error over
// the graph's x range against the polynomial's largest term there: with
// y = x² and |x| <= 3, the term 9.4e-19 x is off by 2.8e-19 at most against
// 9, about 18 digits.
TEST(ExactReport, AZeroCoefficientAgainstTheSizeOfThePolynomial) {
  const struct {
    long double drawn;
    int digits;
  } cases[] = {{0, 19}, {9.4e-19L, 18}, {1e-3L, 3}, {10, 0}};
  for (const auto& c : cases) {
    FitRecord fit = LayerFit(Points({-2, -1, 0, 1, 2}, {4, 1, 0, 1, 4}), 2);
    fit.solved.FitCoeffs[1] = c.drawn;
    const ExactReport report = MakeExactReport(fit, {-3, 3, -1, 6}, std::nullopt);
    ASSERT_EQ(report.exact.at(1).num, 0);
    EXPECT_EQ(report.correctDigits.at(1), c.digits) << static_cast<double>(c.drawn);
  }
}

// The drawn polynomial's figures are exact, rounded once: never below the
// exact least-squares polynomial's.
TEST(ExactReport, TheDrawnSumOfSquaresIsNeverBelowTheLeast) {
  for (const ExactCase& c :
       {ExactCase{"certified", CertifiedSubset(), 10}, ExactCase{"certified", CertifiedSubset(), 6},
        ExactCase{"far", FarFromZero(), 8}, ExactCase{"far", FarFromZero(), 3}}) {
    const FitRecord fit = LayerFit(c.points, c.degree);
    const ExactReport report = MakeExactReport(fit, kFarWindow, std::nullopt);
    const FitTable table = TabulateFit(fit);
    EXPECT_GE(table.residualSquares, report.degrees.at(static_cast<std::size_t>(c.degree - 1)).sse)
        << c.name << c.degree;
    std::vector<Fraction> drawn;
    for (Ext coefficient : report.drawn) drawn.push_back(ExactValue(coefficient));
    Rational squares = 0;
    for (const TPoint3& p : c.points) {
      const Rational e = ExactValue(p.y).Reduced() - ExactValueAt(drawn, p.x).Reduced();
      squares += e * e;
    }
    EXPECT_EQ(table.residualSquares, ToDouble(squares)) << c.name << c.degree;
    EXPECT_EQ(table.rootMeanSquare, std::sqrt(ToDouble(squares / static_cast<int>(c.points.size()))))
        << c.name << c.degree;
  }
}

// Below the normal range a ratio is rounded once to the subnormal's last
// bit, not first to 53 bits and then again.
TEST(ExactFit, RatiosRoundOnceBelowTheNormalRange) {
  const Integer unit = Integer(1) << 1074;  // the smallest subnormal is 1 / unit
  const struct {
    Integer num;
    Integer den;
    double value;
  } cases[] = {
      {(Integer(5) << 79) + 1, unit << 80, std::ldexp(3.0, -1074)},  // 2.5 units and a little
      {5, unit << 1, std::ldexp(2.0, -1074)},                        // 2.5 units: to even
      {3, unit << 1, std::ldexp(2.0, -1074)},                        // 1.5 units: to even
      {1, unit << 1, 0.0},                                           // half a unit: to even
      {(Integer(1) << 80) + 1, unit << 81, std::ldexp(1.0, -1074)},
      {-7, unit << 2, -std::ldexp(2.0, -1074)},
      {(Integer(1) << 1024) - (Integer(1) << 970), 1, HUGE_VAL},  // half a unit above the largest: to even
      {(Integer(1) << 1024) - (Integer(1) << 970) - 1, 1, std::numeric_limits<double>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(RatioToDouble(c.num, c.den), c.value) << c.num << "/" << c.den;
  EXPECT_EQ(SqrtRatio(1, unit * unit), std::ldexp(1.0, -1074));
  EXPECT_EQ(SqrtRatio(9, unit * unit), std::ldexp(3.0, -1074));
}

}  // namespace
}  // namespace aprox::exact
