// A lesson saved from a program and opened in a fresh one gives the same
// panel and the same picture.
#include <gtest/gtest.h>

#include "base/arith_fault.h"
#include "command_fixture.h"
#include "io/lesson_json.h"
#include "io/point_set_csv.h"
#include "session/clicked_points.h"
#include "session/session.h"

namespace aprox {
namespace {

using testing_support::SameBytes;
using testing_support::StartedProgram;

struct RoundTrip {
  const char* name;
  std::function<void(ProgramState&, PanelInputs&)> use;  // what the user did before saving
};

class LessonRoundTrip : public StartedProgram, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(LessonRoundTrip, SameMessageFitAndPicture) {
  GetParam().use(state, inputs);
  io::Lesson saved{inputs, ClickedPoints(state)};
  const std::string message = Press();
  const std::string summary = FitSummary(state);

  const io::ReadResult<io::Lesson> opened = io::ReadLesson(io::WriteLesson(saved).value);
  ASSERT_TRUE(opened.Ok()) << opened.error;
  EXPECT_TRUE(io::SameLesson(opened.value, saved));

  Session fresh;
  const Outcome outcome = fresh.OpenLesson(opened.value);
  EXPECT_EQ(outcome.message, message);
  EXPECT_EQ(fresh.FitSummary(), summary);
  EXPECT_EQ(outcome.errorBox, "");
  EXPECT_TRUE(SameBytes(fresh.State().Image, state.Image));
  EXPECT_EQ(fresh.State().PointCount, state.PointCount);
}

INSTANTIATE_TEST_SUITE_P(
    Uses, LessonRoundTrip,
    ::testing::Values(
        RoundTrip{"start_up", [](ProgramState&, PanelInputs&) {}},
        RoundTrip{"fit_of_a_changed_table",
                  [](ProgramState&, PanelInputs& in) {
                    in.drawFit = true;
                    in.degree = 3;
                    in.table[2].y = "0.4";
                    in.formula = "sin(x)+2";
                  }},
        RoundTrip{"clicked_points_in_mouse_mode",
                  [](ProgramState& state, PanelInputs& in) {
                    SurfaceRepaint repaint;
                    for (const auto& [column, row] : {std::pair{250, 428}, {100, 200}, {400, 300}, {320, 111}}) {
                      SetPoint(state, repaint, column, row);
                    }
                    in.mouseMode = true;
                    in.drawFit = true;
                  }},
        RoundTrip{"too_few_clicked_points",
                  [](ProgramState& state, PanelInputs& in) {
                    SurfaceRepaint repaint;
                    SetPoint(state, repaint, 250, 428);
                    in.mouseMode = true;
                  }},
        RoundTrip{"formula_message", [](ProgramState&, PanelInputs& in) { in.formula = "ln(x)"; }}),
    [](const auto& param) { return std::string(param.param.name); });

// A lesson saved after a press, opened in a fresh program, shows the picture
// and the message that were shown and leaves the program holding the same
// clicked points, so that the next press of both is the same too.
struct ShownLesson {
  const char* name;
  std::function<void(Session&)> use;  // what the user did before the press
};

class SavedAfterAPress : public ::testing::TestWithParam<ShownLesson> {};

TEST_P(SavedAfterAPress, OpensAsShownHoldingTheSamePoints) {
  Session author;
  GetParam().use(author);
  const Outcome shown = author.Construct();
  const SavedFile saved = author.SaveLesson();
  ASSERT_EQ(saved.error, "");

  Session fresh;
  const Outcome opened = fresh.OpenFile("lekce.json", saved.bytes);
  EXPECT_EQ(opened.message, shown.message);
  EXPECT_TRUE(SameBytes(fresh.State().Image, author.State().Image));
  EXPECT_EQ(ClickedPoints(fresh.State()), ClickedPoints(author.State()));
  EXPECT_EQ(fresh.State().PointCount, author.State().PointCount);

  EXPECT_EQ(fresh.Construct().message, author.Construct().message);
  EXPECT_TRUE(SameBytes(fresh.State().Image, author.State().Image));
}

void ClickThree(Session& session) {
  for (const auto& [column, row] : {std::pair{100, 300}, {250, 200}, {400, 300}}) session.Click(column, row);
}

INSTANTIATE_TEST_SUITE_P(Uses, SavedAfterAPress,
                         ::testing::Values(
                             // The fit of the table used the clicked points up: the press in mouse
                             // mode has too few.
                             ShownLesson{"clicked_points_used_by_a_fit_of_the_table",
                                         [](Session& s) {
                                           ClickThree(s);
                                           s.SetCheck(PanelControl::CheckBox3, true);
                                           s.Construct();
                                           s.SetCheck(PanelControl::RadioButton2, true);
                                         }},
                             // The table's points were written over the clicked ones, which still
                             // count: the press in mouse mode draws the table's.
                             ShownLesson{"clicked_points_written_over_by_the_table",
                                         [](Session& s) {
                                           ClickThree(s);
                                           s.Construct();
                                           s.SetCheck(PanelControl::RadioButton2, true);
                                         }},
                             // The fit in mouse mode draws the clicked points and uses them up.
                             ShownLesson{"clicked_points_fitted_in_mouse_mode",
                                         [](Session& s) {
                                           s.SetCheck(PanelControl::RadioButton2, true);
                                           s.SetCheck(PanelControl::CheckBox3, true);
                                           ClickThree(s);
                                         }},
                             ShownLesson{"too_few_clicked_points",
                                         [](Session& s) {
                                           s.SetCheck(PanelControl::RadioButton2, true);
                                           s.Click(250, 250);
                                         }}),
                         [](const auto& param) { return std::string(param.param.name); });

// Opening a lesson runs "Konstrukce"; saving it then gives the clicked points
// the program holds after that press, and these opened again stay as they are.
struct OpenedPoints {
  const char* lesson;  // beside its three clicked points
  std::vector<io::ClickedPoint> held;
};

class ClickedPointsHeld : public ::testing::TestWithParam<OpenedPoints> {};

TEST_P(ClickedPointsHeld, ThroughOpeningAndSavingAgain) {
  const std::string file = std::string(R"j({"clicked": [[-1.5, 4], [0.5, 1], [2.5, 3]], )j") + GetParam().lesson + "}";
  Session session;
  ASSERT_FALSE(session.OpenFile("lekce.json", file).refused);
  EXPECT_EQ(session.Lesson().clicked, GetParam().held);

  Session again;
  again.OpenFile("lekce.json", session.SaveLesson().bytes);
  EXPECT_EQ(again.Lesson().clicked, GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Lessons, ClickedPointsHeld,
                         ::testing::Values(
                             // The table's first two points written over the clicked ones.
                             OpenedPoints{R"j("input": "table", "pointCount": 2)j", {{-2, 5.1}, {-1, 1.9}, {2.5, 3}}},
                             OpenedPoints{R"j("input": "table", "draw": {"fit": true})j", {}},
                             OpenedPoints{R"j("input": "mouse", "draw": {"fit": true}, "degree": 1)j",
                                          {{-1.5, 4}, {0.5, 1}, {2.5, 3}}},
                             OpenedPoints{R"j("input": "mouse", "degree": 5)j", {}}));

TEST_F(StartedProgram, ClickedPointsAreWhatWasClickedSinceTheLastClearOrUse) {
  LoadClickedPoints(state, {{1, 2}, {3, 4}});
  inputs.mouseMode = true;
  inputs.drawFit = true;
  inputs.degree = 1;
  Press();  // uses the two points: the next click starts a new set
  SetPoint(state, repaint, 250, 250);
  ASSERT_EQ(ClickedPoints(state).size(), 1u);
  EXPECT_EQ(ClickedPoints(state)[0].x, state.Points[0].x);
  ClearImage(state, repaint);
  EXPECT_TRUE(ClickedPoints(state).empty());
}

TEST(OpenedLesson, FaultIsTheErrorBoxText) {
  io::Lesson lesson = io::StartUpLesson();
  lesson.panel.windowX2 = "-3";  // a window of no width
  Session session;
  const Outcome outcome = session.OpenLesson(lesson);
  EXPECT_EQ(outcome.errorBox, ErrorBoxText(FloatDivideByZero().what()));
  EXPECT_EQ(outcome.message, "");
}

}  // namespace
}  // namespace aprox
