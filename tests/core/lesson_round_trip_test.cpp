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
                    for (const auto& [column, row] : {std::pair{250, 428}, {100, 200}, {400, 300}, {320, 111}}) {
                      SetPoint(state, column, row);
                    }
                    in.mouseMode = true;
                    in.drawFit = true;
                  }},
        RoundTrip{"too_few_clicked_points",
                  [](ProgramState& state, PanelInputs& in) {
                    SetPoint(state, 250, 428);
                    in.mouseMode = true;
                  }},
        RoundTrip{"formula_message", [](ProgramState&, PanelInputs& in) { in.formula = "ln(x)"; }}),
    [](const auto& param) { return std::string(param.param.name); });

// Opening a lesson runs "Konstrukce"; saving it then gives back the points
// it was opened with, though a table's points went through the same store.
class ClickedPointsKept : public ::testing::TestWithParam<const char*> {};

TEST_P(ClickedPointsKept, ThroughOpeningAndSavingAgain) {
  const std::string file = std::string(R"j({"clicked": [[-1.5, 4], [0.5, 1], [2.5, 3]], )j") + GetParam() + "}";
  const io::ReadResult<io::Lesson> opened = io::ReadLesson(file);
  ASSERT_TRUE(opened.Ok()) << opened.error;
  Session session;
  session.OpenLesson(opened.value);
  const std::vector<io::ClickedPoint> expected{{-1.5, 4}, {0.5, 1}, {2.5, 3}};
  EXPECT_EQ(ClickedPoints(session.State()), expected);
}

INSTANTIATE_TEST_SUITE_P(Lessons, ClickedPointsKept,
                         ::testing::Values(R"j("input": "table", "pointCount": 2)j",
                                           R"j("input": "table", "draw": {"fit": true})j",
                                           R"j("input": "mouse", "draw": {"fit": true}, "degree": 1)j",
                                           R"j("input": "mouse", "degree": 5)j"));

TEST_F(StartedProgram, ClickedPointsAreWhatWasClickedSinceTheLastClearOrUse) {
  LoadClickedPoints(state, {{1, 2}, {3, 4}});
  inputs.mouseMode = true;
  inputs.drawFit = true;
  inputs.degree = 1;
  Press();  // uses the two points: the next click starts a new set
  SetPoint(state, 250, 250);
  ASSERT_EQ(ClickedPoints(state).size(), 1u);
  EXPECT_EQ(ClickedPoints(state)[0].x, state.Points[0].x);
  ClearImage(state);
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
