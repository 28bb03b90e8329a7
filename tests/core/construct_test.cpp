/*
 * Presses the drawing command on a freshly started program and checks the picture, the curve
 * samples, the stored points and the returned message or thrown fault. A test changes the inputs,
 * sometimes clicks points with SetPoint, calls Press and then reads the state the press left. The
 * Construct fixture adds ways to count samples and to turn plane coordinates into pixels, and two
 * parameterised fixtures build on it for fits and for domains. Markers, fit and function are drawn
 * in that order, and both curves use the same CurveBuf, so what remains there belongs to the last
 * one sampled.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/arith_fault.h"
#include "command_fixture.h"
#include "fit/least_squares.h"

namespace aprox {
namespace {

using testing_support::ColorNear;
using testing_support::CountColor;
using testing_support::CountColorInRow;
using testing_support::OnlyAxesOnWhite;
using testing_support::SameBytes;
using testing_support::StartedProgram;

// An x that no sample takes in the tests that count samples, whose domains reach 1e20 at most.
constexpr double kUntouched = 1e300;

struct WorldPoint {
  double x;
  double y;
};

// These must equal the table of StartUpInputs. The coefficients in FitOfTheTable are worked out
// from the same five points, so a change here means new fractions there.
const WorldPoint kTablePoints[] = {{-2, 5.1}, {-1, 1.9}, {0, 1.1}, {1, 2.1}, {2, 4.9}};

class Construct : public StartedProgram {
 protected:
  // Marks CurveBuf so that the samples a press writes can be counted.
  void MarkCurveBuf() {
    for (TPoint3& p : state.CurveBuf) p.x = kUntouched;
  }
  // Counts the entries from the front up to the first one still marked. It needs MarkCurveBuf
  // before the press; after a second press without new marks, a longer earlier run would still be
  // counted.
  int SamplesWritten() const {
    int n = 0;
    while (n < kBufferSize && state.CurveBuf[static_cast<std::size_t>(n)].x != kUntouched) ++n;
    return n;
  }
  // Column and Row go through the map held in the state, so they fit the picture only after the
  // press that drew it.
  std::int32_t Column(double x) const { return state.Map.ScreenX(x); }
  std::int32_t Row(double y) const { return state.Map.ScreenY(y); }

  // The marker of a point: the four ends of its bars and most of its 41
  // pixels in the colour (a curve drawn later may cross it).
  void ExpectCross(WorldPoint p, Rgb color) {
    const std::int32_t c = Column(p.x), r = Row(p.y);
    SCOPED_TRACE(testing::Message() << "cross at (" << p.x << ", " << p.y << ") = pixel (" << c << ", " << r << ")");
    EXPECT_EQ(state.Image.Pixel(c - 10, r), color);
    EXPECT_EQ(state.Image.Pixel(c + 10, r), color);
    EXPECT_EQ(state.Image.Pixel(c, r - 10), color);
    EXPECT_EQ(state.Image.Pixel(c, r + 10), color);
    int n = 0;
    for (int k = -10; k <= 10; ++k) {
      n += state.Image.Pixel(c + k, r) == color ? 1 : 0;
      // Leaving out k = 0 counts the centre once: 21 pixels across and 20 down make 41. The limit
      // of 35 allows for six pixels covered by a curve.
      n += k != 0 && state.Image.Pixel(c, r + k) == color ? 1 : 0;
    }
    EXPECT_GE(n, 35);
  }
};

TEST_F(Construct, PressRightAfterStartUp) {
  MarkCurveBuf();
  EXPECT_EQ(Press(), "");

  for (const WorldPoint& p : kTablePoints) ExpectCross(p, kTableMarkerColor);
  // An upper bound only, because the parabola is drawn later and may cover marker pixels.
  EXPECT_LE(CountColor(state.Image, kTableMarkerColor), 5 * 41);
  // The table was read into Points, yet the count is zero again, so a later click does not add to
  // the table's points.
  EXPECT_EQ(state.PointCount, 0);

  // The parabola over <-3;3>: 201 samples, accumulated, the last just below 3
  // and the one nearest 0 not at 0.
  EXPECT_EQ(SamplesWritten(), 201);
  // The step is 6 / 200 = 0.03, so a last sample above 2.99 shows that the end of the domain is
  // reached; one sample fewer would stop near 2.97.
  EXPECT_LT(state.CurveBuf[200].x, 3);
  EXPECT_GT(state.CurveBuf[200].x, 2.99);
  EXPECT_NEAR(state.CurveBuf[100].x, -4.9e-15, 0.1e-15);
  EXPECT_NEAR(state.CurveBuf[100].y, 1, 1e-12);
  EXPECT_GT(CountColor(state.Image, kFunctionColor), 300);
  for (double x : {-2.0, -1.0, 0.0, 1.0, 2.0}) {
    // The start-up formula, worked out here apart from the program; at x = -2 it gives 4 + 0.04 +
    // 1 = 5.04.
    const double y = x * x - 0.02 * x + 1;
    EXPECT_TRUE(ColorNear(state.Image, Column(x), Row(y), 1, kFunctionColor)) << "parabola at x = " << x;
  }
  EXPECT_EQ(CountColor(state.Image, kFitColor), 0);
}

TEST_F(Construct, TableIsReadIntoPointsWithoutCountingThem) {
  // An exponent is accepted, so 0.5e1 is 5, while text that is no number reads as 0 and does not
  // stop the press.
  inputs.table[2] = {"0.5e1", "abc"};
  Press();
  EXPECT_EQ(state.Points[0].x, -2);
  EXPECT_EQ(state.Points[0].y, 5.1);
  EXPECT_EQ(state.Points[2].x, 5);
  EXPECT_EQ(state.Points[2].y, 0);
  EXPECT_EQ(state.Points[4].y, 4.9);
  EXPECT_EQ(state.PointCount, 0);
}

TEST_F(Construct, DecimalCommaReadsLikeAPointInEveryNumber) {
  inputs.drawFit = true;
  const auto press = [this](const char* separator) {
    // Puts the separator under test between the two parts, so "-1" and "5" give -1.5 or -1,5.
    const auto number = [separator](const char* whole, const char* fraction) {
      return std::string(whole) + separator + fraction;
    };
    inputs.table[1] = {number("-1", "5"), number("2", "25")};
    inputs.windowX1 = number("-3", "5");
    inputs.windowX2 = number("3", "5");
    inputs.windowY1 = number("-1", "5");
    inputs.windowY2 = number("6", "5");
    inputs.domainFrom = number("-2", "5");
    inputs.domainTo = number("2", "5");
    EXPECT_EQ(Press(), "");
  };
  press(".");
  // A copy, because the second press draws into the same image.
  const Surface withPoints = state.Image;
  press(",");
  EXPECT_TRUE(SameBytes(state.Image, withPoints));
  // Equal pictures alone would not do: both presses could drop the fraction in the same way. The
  // stored numbers show that it was read.
  EXPECT_EQ(state.GraphX1, -3.5);
  EXPECT_EQ(state.GraphX2, 3.5);
  EXPECT_EQ(state.GraphY1, -1.5);
  EXPECT_EQ(state.GraphY2, 6.5);
  EXPECT_EQ(state.Points[1].x, -1.5);
  EXPECT_EQ(state.Points[1].y, 2.25);
  EXPECT_EQ(state.CurveBuf[0].x, -2.5);
}

// The fitted polynomial of the sample table, ticked alone with the markers.
struct FitCase {
  const char* name;
  std::int32_t degree;
  std::vector<long double> coeffs;  // highest power first
  // Whether the curve meets all five table points, not just passes among them.
  bool through_points;
};

class FitOfTheTable : public Construct, public testing::WithParamInterface<FitCase> {};

TEST_P(FitOfTheTable, DrawsTheBlueCurve) {
  const FitCase& fc = GetParam();
  inputs.degree = fc.degree;
  inputs.drawFunction = false;
  inputs.drawFit = true;
  // Before the first press there is no fit to describe.
  EXPECT_TRUE(FitSummary(state).empty());
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(state.PointCount, 0);
  EXPECT_GT(CountColor(state.Image, kFitColor), 200);
  // The fit in words describes this fit and finds nothing to warn about but
  // that a quartic through five points interpolates them.
  const std::string summary = FitSummary(state);
  EXPECT_NE(summary.find("stupeň polynomu: " + std::to_string(fc.degree)), std::string::npos);
  const std::size_t warning = summary.find("Pozor");
  // Degree 4 has five coefficients for five points, so only that case warns.
  EXPECT_EQ(warning == std::string::npos, fc.degree < 4) << summary;
  if (warning != std::string::npos) {
    EXPECT_NE(summary.find("(interpolace)", warning), std::string::npos) << summary;
  }

  // Evaluates the expected polynomial by Horner's rule, highest power first. For the line at x =
  // 0.5: 0 * 0.5 - 0.02, then -0.02 * 0.5 + 3.02 = 3.01.
  auto p = [&](double x) {
    long double y = 0;
    for (long double c : fc.coeffs) y = y * x + c;
    return static_cast<double>(y);
  };
  for (double x : {-1.5, -0.5, 0.5, 1.5, 2.5}) {
    const double y = p(x);
    // The window shows y from -1 to 6, so a point beyond that has no pixel. The parabola at x =
    // 2.5 is about 7.16 and is skipped.
    if (y < -1 || y > 6) continue;
    EXPECT_TRUE(ColorNear(state.Image, Column(x), Row(y), 1, kFitColor)) << "curve at x = " << x;
  }
  if (fc.through_points) {
    for (const WorldPoint& pt : kTablePoints) {
      EXPECT_TRUE(ColorNear(state.Image, Column(pt.x), Row(pt.y), 1, kFitColor))
          << "point (" << pt.x << ", " << pt.y << ")";
    }
  }
}

// Exact fractions for the table's points. The line's slope is the sum of xy over the sum of xx,
// -0.2 / 10 = -1/50, and its constant is the mean of y, 15.1 / 5 = 151/50.
INSTANTIATE_TEST_SUITE_P(
    Degrees, FitOfTheTable,
    testing::Values(FitCase{"Line", 1, {-1.0L / 50, 151.0L / 50}, false},
                    FitCase{"Parabola", 2, {69.0L / 70, -1.0L / 50, 367.0L / 350}, false},
                    FitCase{
                        "QuarticThroughAllPoints", 4, {1.0L / 40, -1.0L / 20, 7.0L / 8, 3.0L / 20, 11.0L / 10}, true}),
    [](const testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

// The 201 samples are, bit for bit, those of the literal definition:
// positions accumulated from GraphX1, each value summed from the constant
// term upward with IntPowerExt and rounded to a 64-bit real after each term.
TEST_F(Construct, FitSamplesFollowTheLiteralDefinition) {
  inputs.table = {{"-2.5", "3"}, {"-1", "-0.5"}, {"0.3", "1.25"}, {"1", "2"}, {"2.2", "0.7"}, {"2.9", "5"}};
  inputs.pointCount = 6;
  inputs.degree = 5;
  inputs.drawFunction = false;
  inputs.drawFit = true;
  EXPECT_EQ(Press(), "");

  LeastSquares ls;
  ls.FitDegree = 5;
  // Solves the system again from the points the press left behind. The count is given as 6 because
  // a press that fits leaves PointCount at zero.
  BuildNormalEquations(ls, state.Points, 6);
  SolveGauss(ls);
  double x = state.GraphX1;
  const double step = (state.GraphX2 - state.GraphX1) / 200;
  for (int i = 0; i <= 200; ++i) {
    double y = 0;
    // FitCoeffs holds the highest power first, so x to the j goes with index 5 - j. The cast
    // belongs inside the loop: keeping the sum in Ext until the end could change the last bits,
    // and the comparison below is exact.
    for (int j = 0; j <= 5; ++j) y = static_cast<double>(IntPowerExt(x, j) * ls.FitCoeffs[5 - j] + y);
    ASSERT_EQ(state.CurveBuf[i].x, x) << "sample " << i;
    ASSERT_EQ(state.CurveBuf[i].y, y) << "sample " << i;
    // The sum is formed in Ext and then rounded to a double, the same rounding the press must use
    // for the positions to agree.
    x = static_cast<double>(static_cast<Ext>(x) + step);
  }
}

// Degree 5 has six unknown coefficients but the table gives five points, so the system has no
// single solution and the curve drawn is y = 0.
TEST_F(Construct, DegreeAboveThePointCountDrawsTheLineYZero) {
  for (std::int32_t degree : {5, 10}) {
    SCOPED_TRACE(degree);
    inputs.degree = degree;
    inputs.drawFunction = false;
    inputs.drawFit = true;
    EXPECT_EQ(Press(), "");
    // With y from -1 to 6 over 500 rows, y = 0 lies 6/7 of the way down, at row 428. The count
    // over the whole image then shows that no other pixel has the fit colour.
    EXPECT_EQ(CountColorInRow(state.Image, 428, kFitColor), 500);
    EXPECT_EQ(CountColor(state.Image, kFitColor), 500);
    EXPECT_NE(FitSummary(state).find("nekonečně mnoho řešení"), std::string::npos) << FitSummary(state);
  }
}

TEST_F(Construct, PerfectFitOfZerosIsNoFailure) {
  inputs.table = {{"0", "0"}, {"1", "0"}, {"2", "0"}};
  inputs.pointCount = 3;
  inputs.drawFunction = false;
  inputs.drawFit = true;
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(CountColorInRow(state.Image, 428, kFitColor), 500);
  // The picture equals that of an unsolvable system, so only the summary can tell the two apart.
  EXPECT_EQ(FitSummary(state).find("nekonečně mnoho řešení"), std::string::npos) << FitSummary(state);
}

TEST_F(Construct, FunctionIsDrawnOverTheFittedCurve) {
  inputs.drawFit = true;
  EXPECT_EQ(Press(), "");
  EXPECT_GT(CountColor(state.Image, kFitColor), 0);
  EXPECT_GT(CountColor(state.Image, kFunctionColor), 300);
  // The samples in CurveBuf are the function's.
  EXPECT_NEAR(state.CurveBuf[0].y, 10.06, 1e-12);
}

TEST_F(Construct, MouseModeWithTooFewPoints) {
  SetPoint(state, repaint, 100, 100);
  SetPoint(state, repaint, 300, 200);
  // Copied before the press, to show that only the count is reset and the point itself stays in
  // Points.
  const TPoint3 first = state.Points[0];
  inputs.mouseMode = true;
  inputs.drawFit = true;
  EXPECT_EQ(Press(), kTooFewPoints);
  EXPECT_EQ(state.PointCount, 0);
  EXPECT_TRUE(OnlyAxesOnWhite(state.Image));  // the clicked markers are gone too
  EXPECT_EQ(state.Points[0].x, first.x);
  EXPECT_EQ(state.Points[0].y, first.y);
}

TEST_F(Construct, MouseModeFitsTheClickedPointsOnce) {
  const std::int32_t clicks[3][2] = {{100, 300}, {250, 200}, {400, 300}};
  for (const auto& c : clicks) ASSERT_TRUE(SetPoint(state, repaint, c[0], c[1]));
  inputs.mouseMode = true;
  inputs.drawFunction = false;
  inputs.drawFit = true;
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(CountColor(state.Image, kMouseMarkerColor), 0);  // redrawn as table markers
  for (int i = 0; i < 3; ++i) {
    const TPoint3& p = state.Points[static_cast<std::size_t>(i)];
    EXPECT_TRUE(ColorNear(state.Image, Column(p.x), Row(p.y), 1, kFitColor)) << "click " << i;
    // Looks at the lower end of the cross, because the fitted curve covers its centre.
    EXPECT_EQ(state.Image.Pixel(Column(p.x), Row(p.y) + 10), kTableMarkerColor) << "click " << i;
  }
  EXPECT_EQ(state.PointCount, 0);
  // The fit used up the clicked points, so the same press now finds too few.
  EXPECT_EQ(Press(), kTooFewPoints);
}

TEST_F(Construct, MouseModeWithoutTheFitKeepsThePoints) {
  for (std::int32_t column : {100, 200, 300}) SetPoint(state, repaint, column, 250);
  inputs.mouseMode = true;
  inputs.drawFunction = false;
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(state.PointCount, 3);
  // As no fit was made, this click joins the three earlier points instead of starting anew.
  SetPoint(state, repaint, 400, 250);
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(state.PointCount, 4);
  // An exact count: the crosses are 100 pixels apart and no curve is drawn over them.
  EXPECT_EQ(CountColor(state.Image, kTableMarkerColor), 4 * 41);
}

TEST_F(Construct, FormulaFailingPartWayDrawsNothingOfTheFunction) {
  inputs.formula = "SQRT(1-X)";  // fails at the first sample past x = 1
  inputs.drawFit = true;
  EXPECT_EQ(Press(), "Záporný argument odmocniny");
  EXPECT_EQ(CountColor(state.Image, kFunctionColor), 0);
  EXPECT_GT(CountColor(state.Image, kFitColor), 0);  // earlier layers stay
  EXPECT_GT(CountColor(state.Image, kTableMarkerColor), 0);
  // With steps of 0.03 from -3, sample 133 is at about 0.99 and still has a root; sample 134, at
  // about 1.02, does not.
  EXPECT_GT(state.Vars.VarX, 1);  // at the failing sample
  EXPECT_LT(state.Vars.VarX, 1.03);
}

TEST_F(Construct, DivisionByZeroAtASampleOnZero) {
  inputs.formula = "1/X";
  inputs.domainFrom = "-100";  // steps of exactly 1: sample 100 lies on 0
  inputs.domainTo = "100";
  EXPECT_EQ(Press(), "Dělení nulou");
  EXPECT_EQ(state.Vars.VarX, 0);
  EXPECT_EQ(CountColor(state.Image, kFunctionColor), 0);
}

// The sample nearest 0 of the start-up domain lies at about -4.9e-15, not
// close enough to 0 to count as a division by zero.
TEST_F(Construct, ReciprocalOverTheStartUpDomainIsDrawn) {
  inputs.formula = "1/X";
  EXPECT_EQ(Press(), "");
  EXPECT_GT(CountColor(state.Image, kFunctionColor), 0);
}

TEST_F(Construct, UnreadableFormulaFailsAtTheFirstSample) {
  inputs.formula = ")x(";
  EXPECT_EQ(Press(), "Chybny vyraz");
  // VarX already holds the start of the domain, so the formula's fault comes up during sampling,
  // not before it.
  EXPECT_EQ(state.Vars.VarX, -3);
  EXPECT_EQ(CountColor(state.Image, kFunctionColor), 0);
}

struct DomainCase {
  const char* name;
  const char* dx1;
  const char* dx2;
  double first;
  // How many entries of CurveBuf the press writes, counted from the front.
  int samples;
};

class Domain : public Construct, public testing::WithParamInterface<DomainCase> {};

TEST_P(Domain, SamplesByAccumulatedSteps) {
  const DomainCase& dc = GetParam();
  inputs.domainFrom = dc.dx1;
  inputs.domainTo = dc.dx2;
  inputs.drawPoints = false;
  MarkCurveBuf();
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(SamplesWritten(), dc.samples);
  EXPECT_EQ(state.CurveBuf[0].x, dc.first);
  // A single sample has no second one to be joined to, so no pixel is drawn.
  if (dc.samples == 1) {
    EXPECT_EQ(CountColor(state.Image, kFunctionColor), 0);
  }
}

// The first sample is taken even when the domain is reversed or has no length, and two empty texts
// read as 0 to 0. Near 1e20 neighbouring doubles are 16384 apart, so a step of about 500 leaves x
// where it was and sampling ends after one entry. From 0 to 1 the accumulated steps of 0.005 give
// 200 samples, not 201.
INSTANTIATE_TEST_SUITE_P(Domains, Domain,
                         testing::Values(DomainCase{"StartUp", "-3", "3", -3, 201},
                                         DomainCase{"UnitInterval", "0", "1", 0, 200},
                                         DomainCase{"Reversed", "1", "-1", 1, 1},
                                         DomainCase{"SinglePoint", "1", "1", 1, 1},
                                         DomainCase{"StepBelowTheRoundingOfX", "1e20", "1.000000000000001e20", 1e20, 1},
                                         DomainCase{"EmptyTexts", "", "", 0, 1}),
                         [](const testing::TestParamInfo<DomainCase>& param) { return std::string(param.param.name); });

TEST_F(Construct, UnitIntervalStopsOneStepShortOfItsEnd) {
  inputs.domainFrom = "0";
  inputs.domainTo = "1";
  Press();
  EXPECT_LT(state.CurveBuf[199].x, 1);
  EXPECT_NEAR(state.CurveBuf[199].x, 0.995, 1e-12);
  // The position after the last sample has been computed and left in VarX, but it is not stored as
  // a sample.
  EXPECT_GE(state.Vars.VarX, 1);
}

// A step of 1.4 units of the last place of x moves x by one unit only, so
// the domain takes more than 201 samples; sampling stays inside CurveBuf.
TEST_F(Construct, SamplingThatBarelyAdvancesStaysInsideTheBuffer) {
  inputs.domainFrom = "1";
  inputs.domainTo = "1.0000000000000622";  // 280 units of the last place: steps of 1.4 units
  MarkCurveBuf();
  EXPECT_EQ(Press(), "");
  const int n = SamplesWritten();
  EXPECT_GT(n, 201);
  EXPECT_LE(n, kBufferSize);
  // Each x must be larger than the one before; a repeated position would mean that sampling went
  // on without moving.
  for (int i = 1; i < n; ++i)
    EXPECT_GT(state.CurveBuf[static_cast<std::size_t>(i)].x, state.CurveBuf[static_cast<std::size_t>(i - 1)].x);
}

TEST_F(Construct, NothingTickedLeavesTheAxesOnly) {
  inputs.drawPoints = inputs.drawFunction = inputs.drawFit = false;
  EXPECT_EQ(Press(), "");
  EXPECT_TRUE(OnlyAxesOnWhite(state.Image));
  EXPECT_EQ(state.Points[4].x, 2);  // the table was still read
}

TEST_F(Construct, ZeroWidthOrHeightGraphWindowFaultsBeforeTheAxes) {
  for (bool width : {true, false}) {
    SCOPED_TRACE(width ? "zero width" : "zero height");
    // Starts from fresh inputs, so the zero width of the first round does not carry over into the
    // second.
    inputs = StartUpInputs();
    (width ? inputs.windowX2 : inputs.windowY2) = width ? "-3" : "-1";
    // Clears the request still pending from before, so the check below proves that this press
    // asked for a repaint itself.
    repaint.RepaintDone();
    EXPECT_THROW(Press(), FloatDivideByZero);
    // All pixels are white: the old picture was erased before the fault, and the axes were not yet
    // drawn.
    EXPECT_EQ(CountColor(state.Image, kWhite), 500 * 500);
    EXPECT_TRUE(repaint.RepaintDue());  // the white picture is to be shown
  }
}

// The edits are read one by one. The left bound is stored as -5, then 1e400 exceeds the range of a
// double and throws, so the right bound keeps its earlier 3.
TEST_F(Construct, OverflowingEditStopsWithTheEarlierBoundsSet) {
  inputs.windowX1 = "-5";
  inputs.windowX2 = "1e400";
  EXPECT_THROW(Press(), FloatOverflow);
  EXPECT_EQ(state.GraphX1, -5);
  EXPECT_EQ(state.GraphX2, 3);
  EXPECT_EQ(CountColor(state.Image, kWhite), 500 * 500);
}

TEST_F(Construct, OverflowInTheFitStopsTheCommand) {
  // Normal equations of degree 10 need powers of x up to 20, and 1e300 to the 20th is 1e6000,
  // beyond even an 80-bit real.
  inputs.table[0] = {"1e300", "1"};
  inputs.degree = 10;
  inputs.drawFit = true;
  EXPECT_THROW(Press(), FloatOverflow);
  // The exception leaves before the count is reset, unlike in a press that finishes its fit.
  EXPECT_EQ(state.PointCount, 5);  // set from the table before the fit
  EXPECT_EQ(CountColor(state.Image, kFitColor), 0);
  EXPECT_EQ(CountColor(state.Image, kFunctionColor), 0);
}

// Spin values outside their ranges are bounded to what the arrays hold.
TEST_F(Construct, PointCountBeyondTheTableReadsEmptyCells) {
  inputs.pointCount = 5000;
  inputs.drawFunction = false;
  inputs.drawFit = true;
  inputs.degree = 1;
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(state.Points[5].x, 0);
  EXPECT_EQ(state.Points[kBufferSize - 1].y, 0);
  EXPECT_EQ(state.PointCount, 0);
}

TEST_F(Construct, NegativePointCountReadsNoPoints) {
  // A point that reading the table would overwrite with (-2, 5.1); finding the 7 again shows that
  // no row was read.
  state.Points[0] = TPoint3{7, 7, 0};
  inputs.pointCount = -3;
  inputs.drawFit = true;
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(state.Points[0].x, 7);
  EXPECT_EQ(CountColor(state.Image, kTableMarkerColor), 0);
  // The function is drawn too, but its lowest value is about 1, so it does not touch this row.
  EXPECT_EQ(CountColorInRow(state.Image, 428, kFitColor), 500);  // no points: y = 0
}

// A degree of -1 is taken as 0, and the best constant is the mean: 15.1 / 5 = 3.02.
TEST_F(Construct, DegreeBelowTheRangeFitsAConstant) {
  inputs.degree = -1;
  inputs.drawFunction = false;
  inputs.drawFit = true;
  EXPECT_EQ(Press(), "");
  // The mean of the table's y values, 3.02, across the whole window.
  EXPECT_EQ(CountColorInRow(state.Image, Row(3.02), kFitColor), 500);
}

}  // namespace
}  // namespace aprox
