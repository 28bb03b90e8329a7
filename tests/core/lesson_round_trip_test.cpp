// A lesson saved from a program and opened in a fresh one gives the same
// panel and the same picture.
#include <gtest/gtest.h>

#include "base/arith_fault.h"
#include "command_fixture.h"
#include "io/lesson_json.h"
#include "io/point_set_csv.h"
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
  io::Lesson saved{inputs, io::ClickedPoints(state)};
  const std::string message = Press();
  const std::string summary = FitSummary(state);

  const io::ReadResult<io::Lesson> opened = io::ReadLesson(io::WriteLesson(saved));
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
                    in.CheckBox3 = true;
                    in.SpinEdit2 = 3;
                    in.Table[2].y = "0.4";
                    in.Edit1 = "sin(x)+2";
                  }},
        RoundTrip{"clicked_points_in_mouse_mode",
                  [](ProgramState& state, PanelInputs& in) {
                    for (const auto& [column, row] : {std::pair{250, 428}, {100, 200}, {400, 300}, {320, 111}}) {
                      SetPoint(state, column, row);
                    }
                    in.MouseMode = true;
                    in.CheckBox3 = true;
                  }},
        RoundTrip{"too_few_clicked_points",
                  [](ProgramState& state, PanelInputs& in) {
                    SetPoint(state, 250, 428);
                    in.MouseMode = true;
                  }},
        RoundTrip{"formula_message", [](ProgramState&, PanelInputs& in) { in.Edit1 = "ln(x)"; }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(OpenedLesson, FaultIsTheErrorBoxText) {
  io::Lesson lesson = io::StartUpLesson();
  lesson.panel.EditX2 = "-3";  // a window of no width
  Session session;
  const Outcome outcome = session.OpenLesson(lesson);
  EXPECT_EQ(outcome.errorBox, ErrorBoxText(FloatDivideByZero().what()));
  EXPECT_EQ(outcome.message, "");
}

TEST_F(StartedProgram, PointSetOpensIntoTableInput) {
  io::Lesson lesson = io::StartUpLesson();
  lesson.panel.MouseMode = true;
  const auto points = io::ReadPointSet("x;y\n0;1\n1;3\n2;2,5\n");
  ASSERT_TRUE(points.Ok());
  io::ApplyPointSet(lesson, points.value);
  EXPECT_FALSE(lesson.panel.MouseMode);
  EXPECT_EQ(lesson.panel.SpinEdit1, 3);
  EXPECT_EQ(lesson.panel.Table[2].y, "2.5");
  EXPECT_EQ(lesson.panel.Edit1, startup::kFormula);
}

}  // namespace
}  // namespace aprox
