// Whole lessons driven through the session as a front end drives it: each
// action, what it changes on the panel and what it asks the front end to
// show.
#include "session/session.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/arith_fault.h"
#include "command_fixture.h"
#include "commands/fit_result.h"
#include "commands/startup_inputs.h"

namespace aprox {
namespace {

using testing_support::CountColor;
using testing_support::SameBytes;
using C = PanelControl;

bool Changed(const Outcome& outcome, PanelControl control) {
  return std::find(outcome.changed.begin(), outcome.changed.end(), control) != outcome.changed.end();
}

class SessionTest : public ::testing::Test {
 protected:
  SessionTest() { session.SurfaceShown(); }

  const Panel& panel() const { return session.GetPanel(); }
  const PointGrid& grid() const { return session.GetPanel().table; }

  Session session;
};

TEST_F(SessionTest, StartsWithThePanelTheCommandsStartFrom) {
  EXPECT_TRUE(io::SamePanel(GatherInputs(panel()), StartUpInputs()));
  EXPECT_EQ(grid().ColCount(), startup::kPointCount + 1);
  EXPECT_EQ(grid().Cell(0, 1), "y(i)");
  EXPECT_FALSE(panel().drawResiduals);
}

TEST_F(SessionTest, ConstructDrawsWhatTheCommandDraws) {
  const Outcome outcome = session.Construct();
  EXPECT_TRUE(outcome.surfaceChanged);
  EXPECT_TRUE(outcome.fitChanged);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(outcome.errorBox, "");
  EXPECT_TRUE(outcome.changed.empty());

  auto state = std::make_unique<ProgramState>();
  SurfaceRepaint repaint;
  SetDraw2D(*state, repaint);
  Interpolation(*state, repaint, StartUpInputs());
  EXPECT_TRUE(SameBytes(session.State().Image, state->Image));
  // No fit ticked: nothing to tell yet.
  EXPECT_EQ(session.FitSummary(), "");
  EXPECT_EQ(session.ResultSheet().note, kNoFitYet);
}

// What typing into the point count does to the table, keystroke by keystroke.
TEST_F(SessionTest, PointCountSizesTheTableAndHiddenColumnsKeepTheirTexts) {
  struct Step {
    const char* typed;
    int colCount;
  };
  for (const Step& step : {Step{"3", 4}, Step{"", 3}, Step{"2", 3}, Step{"20", 21}, Step{"-", 3}, Step{"5", 6}}) {
    const Outcome outcome = session.SetText(C::SpinEdit1, step.typed);
    EXPECT_EQ(grid().ColCount(), step.colCount) << step.typed;
  }
  EXPECT_EQ(grid().Cell(5, 0), "2");
  EXPECT_EQ(grid().Cell(5, 1), "4.9");

  session.SetText(C::SpinEdit1, "20");
  const Outcome left = session.LeaveSpin(C::SpinEdit1);
  EXPECT_EQ(panel().pointCount, "15");
  EXPECT_EQ(grid().ColCount(), 16);
  EXPECT_TRUE(Changed(left, C::SpinEdit1));
  EXPECT_TRUE(Changed(left, C::StringGrid1));

  const Outcome stepped = session.StepSpin(C::SpinEdit1, 1);
  EXPECT_EQ(panel().pointCount, "15");
  EXPECT_TRUE(stepped.changed.empty());
}

TEST_F(SessionTest, ZeroPointsFreeTheLabelColumnForGood) {
  session.SetText(C::SpinEdit1, "0");
  EXPECT_EQ(grid().ColCount(), 1);
  EXPECT_EQ(grid().FixedCols(), 0);
  session.SetText(C::SpinEdit1, "5");
  EXPECT_EQ(grid().FixedCols(), 0);
}

TEST_F(SessionTest, DegreeLeavesTheTableAsItIs) {
  session.SetText(C::SpinEdit1, "3");
  const Outcome outcome = session.SetText(C::SpinEdit2, "7");
  EXPECT_EQ(grid().ColCount(), 4);
  EXPECT_EQ(outcome.changed, std::vector<PanelControl>{C::SpinEdit2});
}

TEST_F(SessionTest, MouseLessonTooFewThenEnoughPoints) {
  session.SetCheck(C::RadioButton2, true);
  for (const auto& [column, row] : {std::pair{250, 428}, {100, 200}}) {
    EXPECT_FALSE(session.Click(column, row).refused);
  }
  const Outcome tooFew = session.Construct();
  EXPECT_EQ(tooFew.message, kTooFewPoints);
  EXPECT_EQ(tooFew.messageTitle, kAppTitle);
  EXPECT_EQ(session.State().PointCount, 0);

  for (const auto& [column, row] : {std::pair{250, 428}, {100, 200}, {400, 300}}) session.Click(column, row);
  session.SetCheck(C::CheckBox3, true);
  const Outcome enough = session.Construct();
  EXPECT_EQ(enough.message, "");
  EXPECT_GT(CountColor(session.State().Image, kFitColor), 0);
  EXPECT_NE(session.FitSummary().find("Počet bodů: 3, stupeň polynomu: 2"), std::string::npos);
}

TEST_F(SessionTest, ClickWithNoRoomIsRefused) {
  for (std::int32_t i = 0; i < kBufferSize; ++i) ASSERT_FALSE(session.Click(250, 250).refused);
  session.SurfaceShown();
  const Outcome outcome = session.Click(250, 250);
  EXPECT_TRUE(outcome.refused);
  EXPECT_FALSE(outcome.surfaceChanged);
  EXPECT_EQ(session.State().PointCount, kBufferSize);
}

TEST_F(SessionTest, ArithmeticFaultIsTheErrorBoxText) {
  session.SetText(C::EditX2, "-3");  // a window of no width
  const Outcome outcome = session.Construct();
  EXPECT_EQ(outcome.errorBox, ErrorBoxText(FloatDivideByZero().what()));
  EXPECT_EQ(outcome.message, "");
  // The session goes on: a sound window draws again.
  session.SetText(C::EditX2, "3");
  EXPECT_EQ(session.Construct().errorBox, "");
}

TEST_F(SessionTest, FitUsedAsTheFunction) {
  EXPECT_TRUE(session.UseFitAsFunction().changed.empty());  // no fit yet
  session.SetCheck(C::CheckBox3, true);
  session.Construct();
  ASSERT_TRUE(session.HasFit());
  const Outcome used = session.UseFitAsFunction();
  EXPECT_TRUE(Changed(used, C::Edit1));
  EXPECT_FALSE(Changed(used, C::EditDX1));  // the graph window's x range is -3..3 already
  EXPECT_NE(panel().formula, startup::kFormula);
  session.SetCheck(C::CheckBox1, false);
  session.SetCheck(C::CheckBox3, false);
  EXPECT_EQ(session.Construct().message, "");
  EXPECT_GT(CountColor(session.State().Image, kFunctionColor), 0);
}

// The normal equations had no unique solution: the zeros the solver left are
// no polynomial of the points, and the panel stays as it was.
TEST_F(SessionTest, FitWithoutAUniqueSolutionIsNotUsedAsTheFunction) {
  session.SetCheck(C::CheckBox3, true);
  session.SetText(C::SpinEdit2, "5");  // six coefficients of five points
  session.Construct();
  ASSERT_TRUE(session.State().LastFit->solverGaveUp);
  const Outcome refused = session.UseFitAsFunction();
  EXPECT_EQ(refused.message, kNoFitToUse);
  EXPECT_EQ(refused.messageTitle, kAppTitle);
  EXPECT_TRUE(refused.refused);
  EXPECT_TRUE(refused.changed.empty());
  EXPECT_EQ(panel().formula, startup::kFormula);
}

// The fit that made the result used the clicked points up; a degree chosen in
// the result fits them, also after a click has begun a new set.
TEST_F(SessionTest, DegreeChosenInMouseModeFitsThePointsOfTheResult) {
  session.SetCheck(C::RadioButton2, true);
  session.SetCheck(C::CheckBox3, true);
  for (const auto& [column, row] : {std::pair{100, 300}, {200, 150}, {300, 200}, {400, 350}}) {
    session.Click(column, row);
  }
  ASSERT_EQ(session.Construct().message, "");
  const FitRecord made = *session.State().LastFit;
  session.Click(250, 250);

  const Outcome chosen = session.ChooseDegree(3);
  EXPECT_EQ(chosen.message, "");
  EXPECT_EQ(panel().degree, "3");
  ASSERT_TRUE(session.State().FitDrawnByLastPress);
  const FitRecord& refit = *session.State().LastFit;
  ASSERT_EQ(refit.pointCount, 4);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(refit.points[i].x, made.points[i].x) << i;
    EXPECT_EQ(refit.points[i].y, made.points[i].y) << i;
  }
  EXPECT_NE(session.FitSummary().find("Počet bodů: 4, stupeň polynomu: 3"), std::string::npos);
}

TEST_F(SessionTest, ResidualSwitchDrawsAtTheNextPress) {
  session.SetCheck(C::CheckBox3, true);
  const Outcome switched = session.SetCheck(C::CheckResiduals, true);
  EXPECT_EQ(switched.changed, std::vector<PanelControl>{C::CheckResiduals});
  EXPECT_FALSE(switched.surfaceChanged);
  session.Construct();
  EXPECT_GT(CountColor(session.State().Image, kResidualColor), 0);
  session.SetCheck(C::CheckResiduals, false);
  session.Construct();
  EXPECT_EQ(CountColor(session.State().Image, kResidualColor), 0);
}

TEST_F(SessionTest, PasteGrowsThePointCount) {
  const Outcome outcome = session.Paste("x\ty\n1\t1\n2\t4\n3\t9\n4\t16\n5\t25\n6\t36\n7\t49\n", 1, 0);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(panel().pointCount, "7");
  EXPECT_EQ(grid().ColCount(), 8);
  EXPECT_EQ(grid().Cell(7, 1), "49");
  EXPECT_TRUE(Changed(outcome, C::SpinEdit1));
  EXPECT_TRUE(Changed(outcome, C::StringGrid1));
}

TEST_F(SessionTest, RefusedPasteChangesNothing) {
  std::string block;
  for (int i = 0; i < 16; ++i) block += std::to_string(i) + "\t1\n";
  const Panel before = panel();
  const Outcome outcome = session.Paste(block, 1, 0);
  EXPECT_TRUE(outcome.refused);
  EXPECT_NE(outcome.message, "");
  EXPECT_EQ(outcome.messageTitle, kAppTitle);
  EXPECT_TRUE(outcome.changed.empty());
  EXPECT_EQ(panel(), before);
}

TEST_F(SessionTest, BadFileChangesNothing) {
  session.SetText(C::SpinEdit1, "3");
  const Panel before = panel();
  const Outcome outcome = session.OpenFile("lekce.json", "{\"degree\": 11}");
  EXPECT_TRUE(outcome.refused);
  EXPECT_EQ(outcome.message.rfind("Soubor „lekce.json“ nelze otevřít: ", 0), 0u) << outcome.message;
  EXPECT_FALSE(outcome.surfaceChanged);
  EXPECT_EQ(panel(), before);
}

TEST_F(SessionTest, PointSetReplacesTheTableAndPresses) {
  session.SetCheck(C::RadioButton2, true);
  const Outcome outcome = session.OpenFile("body.csv", "x;y\n0;1\n1;3\n2;2,5\n");
  EXPECT_EQ(outcome.message, "");
  EXPECT_TRUE(outcome.surfaceChanged);
  EXPECT_TRUE(outcome.fitChanged);
  EXPECT_FALSE(panel().mouseMode);
  EXPECT_EQ(panel().pointCount, "3");
  EXPECT_EQ(grid().Cell(3, 1), "2.5");
  EXPECT_EQ(grid().Cell(5, 0), "");  // the sample's hidden points are gone
  EXPECT_TRUE(Changed(outcome, C::RadioButton2));
  EXPECT_EQ(panel().formula, startup::kFormula);
}

// A file named neither .json nor .csv is told by its first character.
TEST_F(SessionTest, FileWithoutItsSuffixIsToldByItsContent) {
  EXPECT_EQ(session.OpenFile("lekce", "\xEF\xBB\xBF  {\"degree\": 3}").message, "");
  EXPECT_EQ(panel().degree, "3");
  EXPECT_EQ(session.OpenFile("body.CSV", "1;2\n3;4\n").message, "");
  EXPECT_EQ(panel().pointCount, "2");
}

TEST_F(SessionTest, SavedLessonReopensAsTheSamePanelAndPicture) {
  session.SetText(C::SpinEdit1, "3");  // columns 4 and 5 hidden, kept
  session.SetCell(2, 1, "0,7");
  session.SetText(C::SpinEdit2, "20");  // pulled into range when saved
  session.SetCheck(C::CheckBox3, true);
  session.Click(100, 100);
  const SavedFile saved = session.SaveLesson();
  ASSERT_EQ(saved.error, "");
  session.SetText(C::SpinEdit2, "10");
  session.Construct();

  Session fresh;
  const Outcome opened = fresh.OpenFile("lekce.json", saved.bytes);
  EXPECT_EQ(opened.message, "");
  EXPECT_EQ(fresh.GetPanel().table.Cell(5, 1), "4.9");
  EXPECT_EQ(fresh.GetPanel().degree, "10");
  EXPECT_EQ(fresh.GetPanel().table, grid());
  EXPECT_TRUE(SameBytes(fresh.State().Image, session.State().Image));
  EXPECT_EQ(fresh.FitSummary(), session.FitSummary());
}

TEST_F(SessionTest, PointsThatAreNoNumbersAreNotSaved) {
  session.SetCell(2, 0, "abc");
  const SavedFile saved = session.SavePoints();
  EXPECT_EQ(saved.bytes, "");
  EXPECT_EQ(saved.error.rfind("Body nelze uložit: ", 0), 0u) << saved.error;
}

// Six points at degree five: the polynomial goes through every one. The
// tooltip's words and the result window show the same figures, the warning
// of interpolation included.
TEST_F(SessionTest, FitFiguresHaveOneTextEverywhere) {
  session.Paste("-2\t5.1\n-1\t1.9\n0\t1.1\n1\t2.1\n2\t4.9\n3\t9.7\n", 1, 0);
  session.SetText(C::SpinEdit2, "5");
  session.SetCheck(C::CheckBox3, true);
  session.Construct();
  const FitSheet sheet = session.ResultSheet();
  const std::string words = session.FitSummary();
  EXPECT_EQ(words, sheet.inWords);
  EXPECT_EQ(words.rfind(sheet.polynomial + "\n", 0), 0u) << words;
  EXPECT_NE(words.find("Součet čtverců odchylek: " + sheet.summary.rows[0][1] + "\n"), std::string::npos) << words;
  for (const std::vector<std::string>& row : sheet.coefficients.rows) {
    const std::string magnitude = row[1][0] == '-' ? row[1].substr(1) : row[1];
    EXPECT_NE(sheet.polynomial.find(magnitude), std::string::npos) << row[1];
  }
  EXPECT_NE(words.find("(interpolace)"), std::string::npos) << words;
}

TEST_F(SessionTest, CopiedResultUsesTheSpreadsheetsSeparatorInItsTables) {
  session.SetCheck(C::CheckBox3, true);
  session.Construct();
  const std::string point = session.ResultText(".");
  const std::string comma = session.ResultText(",");
  EXPECT_NE(point.find("\n2\t0.9857142857142857"), std::string::npos) << point;
  EXPECT_NE(comma.find("\n2\t0,9857142857142857"), std::string::npos) << comma;
  // The polynomial is a formula, not a cell: it keeps its points.
  EXPECT_EQ(comma.substr(0, comma.find('\n')), point.substr(0, point.find('\n')));
  // The locale's separator as the system gives it: one that is not a single
  // ASCII character (the Arabic decimal separator, a thin space, none, a
  // longer text) writes the point, never a part of its bytes.
  for (const char* other : {"\u066B", "\u2009", "", ",,"}) EXPECT_EQ(session.ResultText(other), point) << other;
}

}  // namespace
}  // namespace aprox
