// What the window "Výsledek aproximace" is given: the sheet of the last fit
// with a note on whose press it is, and the fit written as f(x).
#include "commands/fit_result.h"

#include <gtest/gtest.h>

#include "base/text_to_real.h"
#include "command_fixture.h"
#include "fit/fit_formula.h"

namespace aprox {
namespace {

using testing_support::CountColor;
using testing_support::StartedProgram;

class FitResult : public StartedProgram {
 protected:
  FitResult() { inputs.drawFit = true; }
};

TEST_F(FitResult, BeforeAnyFitOnlySaysHowToGetOne) {
  inputs.drawFit = false;  // the layers of start-up: no fit
  EXPECT_EQ(Press(), "");
  const FitSheet sheet = ResultSheet(state);
  EXPECT_EQ(sheet.note, kNoFitYet);
  EXPECT_EQ(FitSheetText(sheet), std::string(kNoFitYet) + "\n");
  EXPECT_FALSE(FitAsFunction(state).has_value());
}

TEST_F(FitResult, APressWithoutTheFitKeepsTheLastOneAndSaysSo) {
  EXPECT_EQ(Press(), "");
  const FitSheet fitted = ResultSheet(state);
  EXPECT_EQ(fitted.note, "");
  EXPECT_EQ(fitted.sizes, "Počet bodů: 5, stupeň polynomu: 2");

  inputs.drawFit = false;
  inputs.degree = 1;
  EXPECT_EQ(Press(), "");
  const FitSheet earlier = ResultSheet(state);
  EXPECT_EQ(earlier.note, kFitOfEarlierPress);
  EXPECT_EQ(earlier.polynomial, fitted.polynomial);
  EXPECT_EQ(FitSheetText(earlier).rfind(std::string(kFitOfEarlierPress) + "\n\nP(x) = ", 0), 0u);

  // A press that ends before the layers (too few mouse points) draws no fit either.
  inputs.drawFit = true;
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(ResultSheet(state).note, "");
  inputs.mouseMode = true;
  EXPECT_EQ(Press(), kTooFewPoints);
  EXPECT_EQ(ResultSheet(state).note, kFitOfEarlierPress);
  EXPECT_EQ(ResultSheet(state).sizes, "Počet bodů: 5, stupeň polynomu: 1");
}

TEST_F(FitResult, FitAsFunctionTakesTheGraphWindowAsTheDomain) {
  inputs.windowX1 = "-2.7";
  inputs.windowX2 = "0.1e1";
  EXPECT_EQ(Press(), "");
  const std::optional<FunctionTexts> texts = FitAsFunction(state);
  ASSERT_TRUE(texts.has_value());
  EXPECT_EQ(texts->formula, FitFormula(state.LastFit->solved));
  EXPECT_EQ(texts->domainFrom, "-2.7");
  EXPECT_EQ(texts->domainTo, "1");
  inputs.windowX1 = "-1e20";
  inputs.windowX2 = "0.30000000000000004";
  inputs.drawFit = false;
  inputs.drawFunction = false;
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(FitAsFunction(state)->domainFrom, "-1e+20");
  EXPECT_EQ(TextToReal(FitAsFunction(state)->domainFrom), -1e20);
  EXPECT_EQ(TextToReal(FitAsFunction(state)->domainTo), 0.30000000000000004);
  // The last press had the function off: it is ticked, so the kept curve shows.
  EXPECT_TRUE(FitAsFunction(state)->CheckBox2);
}

// The fit taken as f(x) and drawn over its own curve: the red function
// samples the same x values and lands on the same pixels, covering the blue
// curve wholly.
TEST_F(FitResult, TheFitAsFunctionCoversItsOwnCurve) {
  inputs.drawFunction = false;
  EXPECT_EQ(Press(), "");
  const int blue = CountColor(state.Image, kFitColor);
  EXPECT_GT(blue, 200);
  const FunctionTexts texts = *FitAsFunction(state);
  inputs.formula = texts.formula;
  inputs.domainFrom = texts.domainFrom;
  inputs.domainTo = texts.domainTo;
  inputs.drawFunction = true;
  EXPECT_EQ(Press(), "");
  EXPECT_EQ(CountColor(state.Image, kFitColor), 0);
  EXPECT_GE(CountColor(state.Image, kFunctionColor), blue);
}

}  // namespace
}  // namespace aprox
