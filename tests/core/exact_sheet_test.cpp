#include <gtest/gtest.h>

#include <string>

#include "help/result_html.h"
#include "session/session.h"

namespace aprox {
namespace {

using C = PanelControl;

int CountPixels(const Surface& image, Rgb color) {
  int count = 0;
  for (int row = 0; row < image.Height(); ++row)
    for (int column = 0; column < image.Width(); ++column) count += image.Pixel(column, row) == color;
  return count;
}

bool SamePicture(const Surface& a, const Surface& b) {
  for (int row = 0; row < a.Height(); ++row)
    for (int column = 0; column < a.Width(); ++column)
      if (!(a.Pixel(column, row) == b.Pixel(column, row))) return false;
  return true;
}

// 15 points at x = 1000 ... 1014 fitted with degree 8: the normal equations
// lose every digit, and the drawn curve is far from the exact one.
void TypeFarPoints(Session& session) {
  session.SetText(C::SpinEdit1, "15");
  for (int i = 0; i < 15; ++i) {
    session.SetCell(i + 1, 0, std::to_string(1000 + i));
    session.SetCell(i + 1, 1, std::to_string(i % 4));
  }
  session.SetText(C::SpinEdit2, "8");
  for (auto [control, text] : {std::pair{C::EditX1, "999"}, {C::EditX2, "1015"}, {C::EditY1, "-2"}, {C::EditY2, "5"}}) {
    session.SetText(control, text);
  }
  session.SetCheck(C::CheckBox3, true);
}

TEST(ExactSheet, FailingNormalEquationsWarnAndTheExactCurveIsDrawnOnlyWhenAsked) {
  Session plain;
  TypeFarPoints(plain);
  plain.Construct();
  const FitSheet fitSheet = plain.ResultSheet();
  const std::optional<exact::ExactReport> report = plain.ExactResult();
  ASSERT_TRUE(report);
  const ExactSheet sheet = ExactSheetOf(*report, fitSheet, "", 0);
  ASSERT_EQ(sheet.warnings.size(), 1u);
  EXPECT_NE(sheet.warnings[0].find("není polynom nejmenších čtverců"), std::string::npos);
  EXPECT_NE(sheet.warnings[0].find("Kreslit přesné řešení"), std::string::npos);
  EXPECT_EQ(CountPixels(plain.State().Image, kExactColor), 0);

  // Switched on and off again before the next press: the same picture.
  Session toggled;
  TypeFarPoints(toggled);
  toggled.SetCheck(C::CheckExact, true);
  toggled.SetCheck(C::CheckExact, false);
  toggled.Construct();
  EXPECT_TRUE(SamePicture(plain.State().Image, toggled.State().Image));

  toggled.SetCheck(C::CheckExact, true);
  toggled.Construct();
  EXPECT_GT(CountPixels(toggled.State().Image, kExactColor), 100);
  EXPECT_GT(CountPixels(toggled.State().Image, kFitColor), 100);  // the drawn curve lies elsewhere
}

TEST(ExactSheet, TheChosenDigitsAndTheTableOfDegrees) {
  Session session;
  session.SetCheck(C::CheckBox3, true);
  session.SetText(C::SpinEdit2, "2");
  session.SetText(C::Edit1, "x^2+1");
  session.Construct();
  const std::optional<exact::ExactReport> report = session.ExactResult();
  ASSERT_TRUE(report);
  const ExactSheet four = ExactSheetOf(*report, session.ResultSheet(), "x^2+1", 4);
  ASSERT_EQ(four.coefficients.rows.size(), 3u);
  EXPECT_EQ(four.coefficients.rows[0][0], "2");
  EXPECT_EQ(four.coefficients.rows[0][2], "0.9857");  // 69/70
  EXPECT_EQ(four.coefficients.rows[0][1], "0.9857");
  const ExactSheet all = ExactSheetOf(*report, session.ResultSheet(), "x^2+1", 0);
  EXPECT_EQ(all.coefficients.rows[0][2].substr(0, 16), "0.98571428571428");
  EXPECT_EQ(all.coefficients.rows[0][2].size(), 22u);  // 20 digits
  EXPECT_TRUE(all.warnings.empty());
  ASSERT_EQ(all.degrees.rows.size(), 4u);
  EXPECT_EQ(all.degreeOfRow, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(all.degrees.rows[1].back(), kRecommendedDegree);
  EXPECT_EQ(all.degrees.rows[3][5], "–");  // no leave-one-out for an interpolating degree
  ASSERT_EQ(all.function.rows.size(), 2u);
  EXPECT_EQ(all.function.rows[1][0], "f(x) = x^2+1");

  const std::string html = session.ResultHtml(6);
  EXPECT_NE(html.find("<h3>Přesné řešení</h3>"), std::string::npos);
  EXPECT_NE(html.find("<a href='stupen:3'>3</a>"), std::string::npos);
  EXPECT_NE(html.find("<b>doporučený stupeň</b>"), std::string::npos);
  const std::string text = session.ResultText(",", 4);
  EXPECT_NE(text.find("\nPřesné řešení\nmocnina\tnakreslený koeficient\tpřesný koeficient\tsprávných číslic\n2\t0,9857\t0,9857\t"),
            std::string::npos)
      << text;
}

TEST(ExactSheet, ChoosingADegreeSetsItAndConstructs) {
  Session session;
  session.SetCheck(C::CheckBox3, true);
  session.SetText(C::SpinEdit2, "1");
  session.Construct();
  const Outcome outcome = session.ChooseDegree(3);
  EXPECT_TRUE(outcome.fitChanged);
  EXPECT_EQ(session.GetPanel().degree, "3");
  EXPECT_NE(std::find(outcome.changed.begin(), outcome.changed.end(), C::SpinEdit2), outcome.changed.end());
  EXPECT_EQ(session.ExactResult()->degree, 3);
}

TEST(ExactSheet, AFunctionWithoutValuesAtThePointsIsSaid) {
  Session session;
  session.SetCheck(C::CheckBox3, true);
  session.SetText(C::Edit1, "ln(x)");
  session.Construct();
  const ExactSheet sheet = ExactSheetOf(*session.ExactResult(), session.ResultSheet(), "ln(x)", 0);
  EXPECT_TRUE(sheet.function.rows.empty());
  EXPECT_EQ(sheet.lines.back(), "Vaši funkci f(x) nelze vyčíslit ve všech bodech.");
}

}  // namespace
}  // namespace aprox
