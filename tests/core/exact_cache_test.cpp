// The exact report is made once for the lesson as it stands: every sheet,
// copy and report of the lesson takes the kept one, another lesson has its
// own, and an answer for an older lesson never stands for a newer one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "session/session.h"

namespace aprox {
namespace {

using C = PanelControl;

// The sample table fitted by a parabola, with f(x) drawn beside it.
class ExactOnce : public ::testing::Test {
 protected:
  void SetUp() override {
    session.SetText(C::Edit1, "x^2+1");
    session.SetCheck(C::CheckBox3, true);
    session.Construct();
  }
  // Every way the lesson's exact figures are shown, copied or written.
  void ShowEveryWay() {
    session.ResultHtml(0);
    session.ResultHtml(4);
    session.ResultText(",", 0);
    session.ResultText(".", 10);
    session.ReportJson();
    session.ExactResult();
  }
  Session session;
};

TEST_F(ExactOnce, EveryViewOfOneLessonMakesOneReport) {
  EXPECT_FALSE(session.ExactResultKnown());
  ShowEveryWay();
  ShowEveryWay();
  EXPECT_TRUE(session.ExactResultKnown());
  EXPECT_EQ(session.ExactReportsMade(), 1);
  // Konstrukce again draws the same lesson.
  session.Construct();
  ShowEveryWay();
  EXPECT_EQ(session.ExactReportsMade(), 1);
}

struct Change {
  const char* name;
  std::function<void(Session&)> apply;
};

// Whatever the report is made of makes another lesson, with a report of its own.
const Change kChanges[] = {
    {"formula", [](Session& s) { s.SetText(C::Edit1, "x^3"); }},
    {"point",
     [](Session& s) {
       s.SetCell(3, 1, "7");
       s.Construct();
     }},
    {"degree",
     [](Session& s) {
       s.SetText(C::SpinEdit2, "3");
       s.Construct();
     }},
    {"graphWindow",
     [](Session& s) {
       s.SetText(C::EditY2, "9");
       s.Construct();
     }},
};

class ExactPerLesson : public ExactOnce, public ::testing::WithParamInterface<Change> {};

TEST_P(ExactPerLesson, AnotherLessonMakesItsOwn) {
  const std::string before = session.ReportJson();
  GetParam().apply(session);
  EXPECT_FALSE(session.ExactResultKnown());
  ShowEveryWay();
  EXPECT_EQ(session.ExactReportsMade(), 2);
  EXPECT_NE(session.ReportJson(), before);
}

// An answer made elsewhere stands for its lesson, and is shown without
// making another; kept only after the lesson changed, it stands for none.
TEST_P(ExactPerLesson, AnAnswerStandsOnlyForItsLesson) {
  const exact::ExactJob job = *session.ExactJob();
  const exact::ExactReport report = exact::MakeExactReport(job);
  session.KeepExactResult(job, report);
  EXPECT_TRUE(session.ExactResultKnown());
  EXPECT_EQ(session.ResultHtml(0), session.ResultHtml(0, report));
  EXPECT_EQ(session.ResultText(",", 0), session.ResultText(",", 0, report));
  EXPECT_EQ(session.ReportJson(), session.ReportJson(report));
  EXPECT_EQ(session.ExactReportsMade(), 0);

  GetParam().apply(session);
  session.KeepExactResult(job, report);
  EXPECT_FALSE(session.ExactResultKnown());
  EXPECT_NE(session.ReportJson(), session.ReportJson(report));
  EXPECT_EQ(session.ExactReportsMade(), 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, ExactPerLesson, ::testing::ValuesIn(kChanges),
                         [](const auto& change) { return std::string(change.param.name); });

TEST(ExactBeforeAnyFit, IsKnownAndMakesNothing) {
  Session session;
  EXPECT_TRUE(session.ExactResultKnown());
  EXPECT_FALSE(session.ExactResult());
  session.ReportJson();
  EXPECT_EQ(session.ExactReportsMade(), 0);
}

}  // namespace
}  // namespace aprox
