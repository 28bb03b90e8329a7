#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/real_text.h"
#include "commands/fit_result.h"
#include "session/session.h"
#include "sheet/result_html.h"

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
  // The curve differs visibly, by a distance in pixels with a decimal
  // comma, because rounding lost digits; the student is told what to do.
  EXPECT_EQ(
      sheet.warnings[0].rfind(
          "Pozor: nakreslená (modrá) křivka se od přesného polynomu nejmenších čtverců viditelně liší, až o\u00A0", 0),
      0u)
      << sheet.warnings[0];
  EXPECT_NE(sheet.warnings[0].find("zaokrouhlováním"), std::string::npos);
  EXPECT_EQ(sheet.warnings[0].find("není polynom nejmenších čtverců"), std::string::npos);
  EXPECT_NE(sheet.warnings[0].find("Přesný polynom nakreslíte, když zaškrtnete „Kreslit přesné řešení“ "
                                   "a\u00A0stisknete tlačítko Konstrukce."),
            std::string::npos);
  const std::string distance = ProseText(SheetNumber(*report->maxDeviationPx, 0));
  EXPECT_NE(distance.find(','), std::string::npos) << distance;
  EXPECT_EQ(sheet.lines[0], "Nakreslená křivka se od přesné liší nejvýše o\u00A0" + distance +
                                "\u00A0px (svisle, v\u00A0celém rozsahu osy x).");
  // The condition number as prose writes it, the digits lost as a bound.
  EXPECT_EQ(sheet.lines[1].rfind("Přesné číslo podmíněnosti matice soustavy normálních rovnic κ = ", 0), 0u)
      << sheet.lines[1];
  EXPECT_NE(sheet.lines[1].find(" · 10"), std::string::npos) << sheet.lines[1];
  EXPECT_NE(sheet.lines[1].find("; při řešení soustavy se může ztratit až asi log₁₀ κ ≈ "), std::string::npos);
  EXPECT_EQ(sheet.lines[1].find('.', sheet.lines[1].find("κ = ")), sheet.lines[1].size() - 1) << sheet.lines[1];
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
  // The recommended degree with its basis, the symbols of the table named.
  EXPECT_EQ(all.lines.back(),
            "V\u00A0tabulce stupňů je S součet čtverců odchylek a\u00A0√(S/n) střední kvadratická odchylka; "
            "doporučený stupeň 2 má nejmenší chybu při vynechání bodu.");
  // Every figure under the name the help gives it, none in English.
  EXPECT_EQ(all.degrees.header,
            (std::vector<std::string>{"stupeň", "S", "√(S/n)", "R²", "upravený R²", "chyba při vynechání bodu", ""}));
  EXPECT_EQ(all.function.header, (std::vector<std::string>{"", "S", "R²"}));
  const std::string text = session.ResultText(",", 4);
  EXPECT_NE(text.find("\nPřesné řešení\nexponent\tvypočtený koeficient\tpřesný koeficient\tpočet správných "
                      "číslic\n2\t0,9857\t0,9857\t"),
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
  EXPECT_EQ(sheet.lines.back(),
            "Zadanou funkci f(x) nelze vyčíslit ve všech bodech, a\u00A0proto ji nelze s\u00A0polynomem srovnat.");
}

// Fewer distinct x than the degree + 1: the normal equations have infinitely
// many solutions, never none.
TEST(ExactSheet, TooFewDistinctXLeaveTheExactSolutionNotUnique) {
  Session session;
  session.SetCheck(C::CheckBox3, true);
  session.SetText(C::SpinEdit2, "6");
  session.Construct();
  const ExactSheet sheet = ExactSheetOf(*session.ExactResult(), session.ResultSheet(), "", 0);
  EXPECT_TRUE(sheet.coefficients.rows.empty());
  ASSERT_FALSE(sheet.lines.empty());
  EXPECT_EQ(sheet.lines[0],
            "Přesné řešení není určeno jednoznačně: bodů s\u00A0různým x je méně než stupeň polynomu + 1, "
            "a\u00A0soustava normálních rovnic proto má nekonečně mnoho řešení. Snižte stupeň polynomu nebo "
            "přidejte body s\u00A0jiným x.");
}

// Types the points into the table, as texts.
void TypePoints(Session& session, const std::vector<std::pair<std::string, std::string>>& points,
                const std::string& degree) {
  session.SetText(C::SpinEdit1, std::to_string(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    session.SetCell(static_cast<int>(i) + 1, 0, points[i].first);
    session.SetCell(static_cast<int>(i) + 1, 1, points[i].second);
  }
  session.SetText(C::SpinEdit2, degree);
  session.SetCheck(C::CheckBox3, true);
}

// y near 10^300: the sums of squares lie beyond the range of a 64-bit real.
// The window shows "–" or "nelze určit" where the report has null, and
// says which numbers are too large.
TEST(ExactSheet, NumbersBeyondTheRangeAreNamedNeverInf) {
  Session session;
  TypePoints(session, {{"-2", "1e300"}, {"-1", "-1e300"}, {"0", "1e300"}, {"1", "-1e300"}, {"2", "1e300"}}, "1");
  session.SetText(C::EditY1, "-2e300");
  session.SetText(C::EditY2, "2e300");
  session.Construct();
  const std::string text = session.ResultText(".", 0);
  EXPECT_EQ(text.find("inf"), std::string::npos) << text;
  EXPECT_NE(text.find("Pozor: tato čísla jsou pro program příliš velká (přesahují asi 1,8 · 10³⁰⁸), a\u00A0proto je "
                      "nelze uvést: součet čtverců odchylek."),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Pozor: některá čísla tabulky stupňů jsou pro program příliš velká"), std::string::npos) << text;
  const std::string report = session.ReportJson();
  EXPECT_NE(report.find("\"sse\": null"), std::string::npos) << report;
  EXPECT_EQ(report.find("inf"), std::string::npos) << report;
}

// x near 10^300 at degree 10: the normal equations overflow and the press
// ends with the fault, but the exact solution of the points exists and is
// shown; the deviation cannot be measured, and the sheet says why.
TEST(ExactSheet, AnOverflowingFitStillShowsTheExactSolution) {
  Session session;
  std::vector<std::pair<std::string, std::string>> points;
  for (int i = 1; i <= 15; ++i) points.push_back({std::to_string(i) + "e300", std::to_string(i % 3)});
  TypePoints(session, points, "10");
  session.SetText(C::EditX1, "0");
  session.SetText(C::EditX2, "2e301");
  session.Construct();
  const std::string text = session.ResultText(".", 0);
  EXPECT_EQ(text.find(kNoFitYet), std::string::npos) << text;
  EXPECT_NE(text.find(kEquationsOverflowed), std::string::npos) << text;
  EXPECT_NE(text.find("Rozdíl nakreslené křivky od přesné nelze změřit, protože nakreslený polynom nebyl spočítán"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("ztratily"), std::string::npos) << text;
  const std::optional<exact::ExactReport> report = session.ExactResult();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->exact.size(), 11u);
  EXPECT_TRUE(report->drawn.empty());
  const ExactSheet sheet = ExactSheetOf(*report, session.ResultSheet(), "", 0);
  ASSERT_EQ(sheet.coefficients.rows.size(), 11u);
  EXPECT_EQ(sheet.coefficients.rows[0][1], "–");
  EXPECT_EQ(sheet.coefficients.rows[0][3], "–");
  const std::string json = session.ReportJson();
  EXPECT_EQ(json.find("\"exact\": []"), std::string::npos) << json;
  EXPECT_NE(json.find("\"coefficients\": []"), std::string::npos) << json;
  // No coefficients to write as f(x): refused, saying why.
  const std::string formula = session.GetPanel().formula;
  const Outcome refused = session.UseFitAsFunction();
  EXPECT_EQ(refused.message, kOverflowedFitToUse);
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(session.GetPanel().formula, formula);
}

// A flat graph window leaves the curves' distance unmeasured: the sheet
// says why and does not blame lost digits.
TEST(ExactSheet, AnUnmeasuredDistanceSaysWhy) {
  Session session;
  session.SetCheck(C::CheckBox3, true);
  session.SetText(C::SpinEdit2, "2");
  session.Construct();
  exact::ExactReport report = *session.ExactResult();
  report.maxDeviationPx.reset();
  for (auto [fault, why] :
       {std::pair{exact::DeviationFault::kFlatWindow, "rozsah osy y grafu je nulový"},
        {exact::DeviationFault::kCurveTooLarge, "hodnoty nakreslené křivky jsou v\u00A0některých x"},
        {exact::DeviationFault::kTooLarge, "rozdíl je pro program příliš velký"}}) {
    report.deviationFault = fault;
    const ExactSheet sheet = ExactSheetOf(report, session.ResultSheet(), "", 0);
    ASSERT_EQ(sheet.warnings.size(), 1u);
    EXPECT_NE(sheet.warnings[0].find(why), std::string::npos) << sheet.warnings[0];
    EXPECT_EQ(sheet.warnings[0].find("ztratily"), std::string::npos);
    EXPECT_EQ(sheet.warnings[0].find("px"), std::string::npos);
    EXPECT_NE(sheet.lines[0].find(why), std::string::npos) << sheet.lines[0];
  }
}

}  // namespace
}  // namespace aprox
