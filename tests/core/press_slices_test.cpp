// "Konstrukce" in slices, as the page runs it: each slice at most one
// sample of the function layer, against the whole press of another session
// with the same lesson; and a press stopped half-way, which must leave no
// trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>

#include "command_fixture.h"
#include "session/session.h"

namespace aprox {
namespace {

using testing_support::SameBytes;
using C = PanelControl;

// The slices a press takes to end with the smallest budget, and its outcome.
struct Sliced {
  int slices = 0;
  Outcome outcome;
};

Sliced RunInSlices(Session& session) {
  Sliced run;
  std::optional<Outcome> outcome;
  while (!(outcome = session.ContinuePress(0))) ++run.slices;
  run.outcome = std::move(*outcome);
  EXPECT_FALSE(session.Pressing());
  return run;
}

void ExpectSameOutcome(const Outcome& a, const Outcome& b) {
  EXPECT_EQ(a.surfaceChanged, b.surfaceChanged);
  EXPECT_EQ(a.messageTitle, b.messageTitle);
  EXPECT_EQ(a.message, b.message);
  EXPECT_EQ(a.errorBox, b.errorBox);
  EXPECT_EQ(a.changed, b.changed);
  EXPECT_EQ(a.fitChanged, b.fitChanged);
  EXPECT_EQ(a.refused, b.refused);
}

// Everything a front end can show of two sessions is the same.
void ExpectSameSessions(const Session& a, const Session& b) {
  EXPECT_TRUE(SameBytes(a.State().Image, b.State().Image));
  EXPECT_TRUE(ChangedControls(a.GetPanel(), b.GetPanel()).empty());
  EXPECT_EQ(a.PictureDescription(), b.PictureDescription());
  EXPECT_EQ(a.FitSummary(), b.FitSummary());
  EXPECT_EQ(a.ResultText("."), b.ResultText("."));
  EXPECT_EQ(a.State().PointCount, b.State().PointCount);
  EXPECT_EQ(a.State().Vars.VarX, b.State().Vars.VarX);
  // The history too: a press in slices is one step, a stopped one none.
  EXPECT_EQ(a.UndoLabel(), b.UndoLabel());
  EXPECT_EQ(a.RedoLabel(), b.RedoLabel());
  EXPECT_EQ(a.ChangedWork(), b.ChangedWork());
  EXPECT_EQ(a.ChangedFileWork(), b.ChangedFileWork());
}

struct Lesson {
  const char* name;
  std::function<void(Session&)> setUp;
  // How the press ends: drawn, a message box, or the error box of a fault.
  enum { Drawn, Message, Fault } end;
  bool sampled;  // the function layer's samples run in slices
};

const Lesson kLessons[] = {
    {"start-up", [](Session&) {}, Lesson::Drawn, true},
    {"fit with residuals and the function",
     [](Session& s) {
       s.SetCheck(C::CheckBox3, true);
       s.SetCheck(C::CheckResiduals, true);
       s.SetText(C::Edit1, "sin(3*x)+x");
     },
     Lesson::Drawn, true},
    {"fit alone",
     [](Session& s) {
       s.SetCheck(C::CheckBox2, false);
       s.SetCheck(C::CheckBox3, true);
     },
     Lesson::Drawn, false},
    // Overflows at x = 0.71, far into D(f) = <-3; 3>.
    {"fault in the middle", [](Session& s) { s.SetText(C::Edit1, "exp(1000*x)"); }, Lesson::Fault, true},
    {"fault before the function", [](Session& s) { s.SetText(C::EditX2, "-3"); }, Lesson::Fault, false},
    {"formula that cannot be read", [](Session& s) { s.SetText(C::Edit1, "x+"); }, Lesson::Message, false},
    {"too few clicked points", [](Session& s) { s.SetCheck(C::RadioButton2, true); }, Lesson::Message, false},
};

class PressInSlices : public ::testing::TestWithParam<Lesson> {};

TEST_P(PressInSlices, EndsAsTheWholePress) {
  const Lesson& lesson = GetParam();
  Session whole;
  Session sliced;
  for (Session* session : {&whole, &sliced}) {
    lesson.setUp(*session);
    session->SurfaceShown();
  }
  const Outcome expected = whole.Construct();
  sliced.StartConstruct();
  const Sliced run = RunInSlices(sliced);

  ExpectSameOutcome(run.outcome, expected);
  ExpectSameSessions(sliced, whole);
  EXPECT_EQ(run.slices > 0, lesson.sampled);
  EXPECT_EQ(!expected.errorBox.empty(), lesson.end == Lesson::Fault);
  EXPECT_EQ(!expected.message.empty(), lesson.end == Lesson::Message);
}

INSTANTIATE_TEST_SUITE_P(Lessons, PressInSlices, ::testing::ValuesIn(kLessons), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

// The panel and picture a lesson leaves, with a fit, so that a stopped press
// has much to put back: the fit, the points, the curve, the description.
class StoppedPress : public ::testing::Test {
 protected:
  StoppedPress() {
    for (Session* session : {&stopped, &reference}) {
      session->SetCheck(C::CheckBox3, true);
      session->SetText(C::Edit1, "x*x/2");
      session->Construct();
      session->SurfaceShown();
    }
  }

  // Half the function layer's samples, then "Přerušit".
  Outcome StopHalfWay() {
    for (int slice = 0; slice < 100; ++slice) EXPECT_FALSE(stopped.ContinuePress(0).has_value());
    EXPECT_TRUE(stopped.Pressing());
    return stopped.AbortPress();
  }

  Session stopped;
  Session reference;
};

TEST_F(StoppedPress, LeavesTheSessionAsBeforeThePress) {
  stopped.SetText(C::EditX1, "-5");
  reference.SetText(C::EditX1, "-5");
  stopped.StartConstruct();
  const Outcome outcome = StopHalfWay();
  EXPECT_TRUE(outcome.surfaceChanged);
  EXPECT_TRUE(outcome.changed.empty());
  EXPECT_EQ(outcome.message, "");
  EXPECT_FALSE(stopped.Pressing());
  ExpectSameSessions(stopped, reference);
  EXPECT_FALSE(stopped.ImageRepaint().RepaintDue());

  // And nothing of it shows in the next press.
  ExpectSameOutcome(stopped.Construct(), reference.Construct());
  ExpectSameSessions(stopped, reference);
}

TEST_F(StoppedPress, OfAnOpenedLessonPutsBackThePanelAndThePoints) {
  Session author;
  author.SetText(C::Edit1, "cos(x)");
  author.SetText(C::SpinEdit1, "3");
  author.SetCheck(C::RadioButton2, true);
  author.Click(100, 100);
  author.Click(200, 300);
  author.Click(400, 150);
  const std::string lesson = author.SaveLesson().bytes;

  ASSERT_FALSE(stopped.StartOpenFile("lekce.json", lesson).has_value());
  const Outcome outcome = StopHalfWay();
  // The controls the lesson had set are shown anew, as they were.
  for (const PanelControl control : {C::Edit1, C::SpinEdit1, C::StringGrid1, C::RadioButton2}) {
    EXPECT_NE(std::find(outcome.changed.begin(), outcome.changed.end(), control), outcome.changed.end());
  }
  ExpectSameSessions(stopped, reference);
  EXPECT_EQ(stopped.State().ClickedCount, reference.State().ClickedCount);

  // Opened again and run through in slices, it opens as a whole opening does.
  ASSERT_FALSE(stopped.StartOpenFile("lekce.json", lesson).has_value());
  const Sliced run = RunInSlices(stopped);
  ExpectSameOutcome(run.outcome, reference.OpenFile("lekce.json", lesson));
  ExpectSameSessions(stopped, reference);
}

TEST(PressInSlicesOfAFile, RefusedFileEndsAtOnce) {
  Session sliced;
  Session whole;
  const std::optional<Outcome> refused = sliced.StartOpenFile("lekce.json", "{");
  ASSERT_TRUE(refused.has_value());
  EXPECT_FALSE(sliced.Pressing());
  ExpectSameOutcome(*refused, whole.OpenFile("lekce.json", "{"));
}

}  // namespace
}  // namespace aprox
