#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "exact/exact_job.h"
#include "session/session.h"
#include "sheet/result_html.h"

namespace aprox {
namespace {

using C = PanelControl;
using nlohmann::json;

struct Lesson {
  const char* name;
  std::vector<std::pair<double, double>> points;
  const char* degree;
  const char* formula;
  const char* window[4];
};

std::vector<std::pair<double, double>> FarPoints() {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < 15; ++i) points.emplace_back(1000 + i, i % 4);
  return points;
}

std::vector<std::pair<double, double>> NegativeSlope() {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < 15; ++i) points.emplace_back(-8.8 + 0.37 * i, -0.1 * i * i + 0.3);
  return points;
}

// Lessons whose reports hold every kind of figure: negative and huge exact
// numbers, drawn coefficients far from them, figures that do not exist, and
// a function with and without values at the points.
const Lesson kLessons[] = {
    {"parabola", {{-2, 5.1}, {-1, 2.2}, {0, 0.9}, {1, 2.1}, {2, 4.9}}, "2", "x^2+1", {"-3", "3", "-1", "6"}},
    {"far x, every digit lost", FarPoints(), "8", "x", {"999", "1015", "-2", "5"}},
    {"degree 10, negative x", NegativeSlope(), "10", "ln(x)", {"-9", "-3", "-20", "2"}},
    {"every x the same", {{1, 1}, {1, 2}, {1, 3}}, "2", "x", {"-3", "3", "-1", "6"}},
    {"two points of the same y", {{0, 1}, {1, 1}}, "1", "1", {"-3", "3", "0", "2"}},
};

class ExactJobTest : public ::testing::TestWithParam<Lesson> {
 protected:
  void SetUp() override {
    const Lesson& lesson = GetParam();
    session.SetText(C::SpinEdit1, std::to_string(lesson.points.size()));
    for (std::size_t i = 0; i < lesson.points.size(); ++i) {
      session.SetCell(static_cast<int>(i) + 1, 0, std::to_string(lesson.points[i].first));
      session.SetCell(static_cast<int>(i) + 1, 1, std::to_string(lesson.points[i].second));
    }
    session.SetText(C::SpinEdit2, lesson.degree);
    session.SetText(C::Edit1, lesson.formula);
    const C window[] = {C::EditX1, C::EditX2, C::EditY1, C::EditY2};
    for (int i = 0; i < 4; ++i) session.SetText(window[i], lesson.window[i]);
    session.SetCheck(C::CheckBox3, true);
    session.Construct();
  }
  Session session;
};

// Texts as typed, with a decimal comma, the minus sign U+2212 and
// exponents, and x near 10^300 at degree 10, whose normal equations
// overflow: the report from bytes is the report of the texts.
TEST(ExactJob, TheTypedTextsCrossWithTheJob) {
  const std::vector<std::vector<std::pair<std::string, std::string>>> lessons{
      {{"0", "0,1"},
       {"1", "0,2"},
       {"\u2212"
        "2",
        "1e-3"},
       {"2,5", "7.25E1"}},
      {{"1e300", "1"},
       {"2e300", "0"},
       {"3e300", "2"},
       {"4e300", "1"},
       {"5e300", "0"},
       {"6e300", "2"},
       {"7e300", "1"},
       {"8e300", "0"},
       {"9e300", "2"},
       {"1e301", "1"},
       {"1.1e301", "0"},
       {"1.2e301", "2"}},
  };
  for (const auto& points : lessons) {
    Session session;
    session.SetText(C::SpinEdit1, std::to_string(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
      session.SetCell(static_cast<int>(i) + 1, 0, points[i].first);
      session.SetCell(static_cast<int>(i) + 1, 1, points[i].second);
    }
    session.SetText(C::SpinEdit2, points.size() > 4 ? "10" : "2");
    session.SetCheck(C::CheckBox3, true);
    session.Construct();
    const std::optional<exact::ExactJob> received = exact::DecodeJob(exact::EncodeJob(*session.ExactJob()));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->fit.texts.size(), points.size());
    const std::optional<exact::ExactReport> answer =
        exact::DecodeReport(exact::EncodeReport(exact::MakeExactReport(*received)));
    ASSERT_TRUE(answer);
    EXPECT_EQ(session.ResultText(",", 0, answer), session.ResultText(",", 0)) << points.size();
    EXPECT_EQ(session.ReportJson(answer), session.ReportJson()) << points.size();
    EXPECT_EQ(answer->exact.size(), points.size() > 4 ? 11u : 3u);
  }
}

// The job crosses to the worker as bytes and the report comes back as bytes:
// the sheet, its text and the report's file are the ones made at once.
TEST_P(ExactJobTest, TheReportMadeFromBytesShowsTheSameFigures) {
  const std::optional<exact::ExactJob> job = session.ExactJob();
  ASSERT_TRUE(job);
  const std::optional<exact::ExactJob> received = exact::DecodeJob(exact::EncodeJob(*job));
  ASSERT_TRUE(received);
  const std::optional<exact::ExactReport> answer =
      exact::DecodeReport(exact::EncodeReport(exact::MakeExactReport(*received)));
  ASSERT_TRUE(answer);
  for (int digits : {0, 4}) {
    EXPECT_EQ(session.ResultHtml(digits, answer), session.ResultHtml(digits)) << digits;
    EXPECT_EQ(session.ResultText(",", digits, answer), session.ResultText(",", digits)) << digits;
  }
  EXPECT_EQ(session.ReportJson(answer), session.ReportJson());
  // Every figure is read back as it was written, the reason for a missing
  // deviation too.
  EXPECT_EQ(exact::EncodeReport(*answer), exact::EncodeReport(exact::MakeExactReport(*received)));
  // The same state gives the same bytes: the page knows its answer by them.
  EXPECT_EQ(exact::EncodeJob(*received), exact::EncodeJob(*session.ExactJob()));
}

// While the report is on its way the sheet shows the fit and a note in
// place of the exact solution.
TEST_P(ExactJobTest, ThePendingSheetIsTheFitWithANote) {
  const std::string pending = session.PendingResultHtml(6);
  const std::string fitOnly = session.ResultHtml(6, std::nullopt);
  EXPECT_EQ(pending, fitOnly + ExactPendingHtml());
  EXPECT_NE(pending.find(kExactPending), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Lessons, ExactJobTest, ::testing::ValuesIn(kLessons),
                         [](const auto& lesson) { return "lesson" + std::to_string(lesson.index); });

TEST(ExactJob, NoJobAndNoNoteBeforeAnyFit) {
  const Session session;
  EXPECT_FALSE(session.ExactJob());
  EXPECT_EQ(session.PendingResultHtml(0), session.ResultHtml(0));
}

// A different lesson gives different bytes, so an answer to an older job is
// never taken for the newer one's.
TEST(ExactJob, AnotherPointOrFormulaGivesOtherBytes) {
  Session session;
  session.SetCheck(C::CheckBox3, true);
  session.Construct();
  const std::string first = exact::EncodeJob(*session.ExactJob());
  session.SetText(C::Edit1, "x^3");
  const std::string formula = exact::EncodeJob(*session.ExactJob());
  EXPECT_NE(formula, first);
  session.SetCell(1, 1, "5.25");
  session.Construct();
  const std::string point = exact::EncodeJob(*session.ExactJob());
  EXPECT_NE(point, formula);
  EXPECT_NE(point, first);
}

std::string Cbor(const json& j) {
  const std::vector<std::uint8_t> bytes = json::to_cbor(j);
  return {bytes.begin(), bytes.end()};
}

// Bytes that are not what this build encodes are refused, not half read.
TEST(ExactJob, OtherBytesAreRefused) {
  Session session;
  session.SetCheck(C::CheckBox3, true);
  session.Construct();
  const std::string job = exact::EncodeJob(*session.ExactJob());
  const std::string report = exact::EncodeReport(*session.ExactResult());
  const json reportJson = json::from_cbor(report);
  const json jobJson = json::from_cbor(job);
  const auto with = [](json j, const auto& at, const json& value) {
    j[at] = value;
    return Cbor(j);
  };
  const auto without = [](json j, const char* key) {
    j.erase(key);
    return Cbor(j);
  };
  const struct {
    const char* what;
    std::string bytes;
  } kCases[] = {
      {"nothing", ""},
      {"a job cut short", job.substr(0, job.size() / 2)},
      {"a report cut short", report.substr(0, report.size() - 1)},
      {"a text", "{\"degree\": 2}"},
      {"a job with a point less than its count", with(jobJson, 3, jobJson[3].get<int>() + 1)},
      {"a job with a degree beyond the panel's", with(jobJson, 0, {11, jobJson[0][1], jobJson[0][2], jobJson[0][3]})},
      {"a job with a real of the wrong size", with(jobJson, 1, {2, jobJson[1][1], jobJson[1][2], json::array()})},
      {"a report of a degree beyond the panel's", with(reportJson, "degree", 11)},
      {"a job with texts of fewer points than it has", with(jobJson, 7, {{"1", "2"}})},
      {"a job with a text that is no text",
       with(jobJson, 7, {{"1", 2}, {"1", "2"}, {"1", "2"}, {"1", "2"}, {"1", "2"}})},
      {"a report with no such fault", with(reportJson, "deviationFault", 9)},
      {"a report with correct digits of no drawn coefficients", with(reportJson, "coefficients", json::array())},
      {"a report with a zero denominator",
       with(reportJson, "exact", {{reportJson["exact"][0][0], {false, json::binary({0})}}})},
      {"a report with an integer of no bytes",
       with(reportJson, "exact", {{reportJson["exact"][0][0], {false, json::binary({})}}})},
      {"a report with an entry more", with(reportJson, "more", 0)},
      {"a report without a figure", without(reportJson, "condition")},
      {"a report of a degree row without a figure", with(reportJson, "degrees", {[&] {
                                                           json row = reportJson["degrees"][0];
                                                           row.erase("looRmse");
                                                           return row;
                                                         }()})},
      {"a report of its figures in a list", Cbor([&] {
         json list = json::array();
         for (const json& figure : reportJson) list.push_back(figure);
         return list;
       }())},
  };
  for (const auto& c : kCases) {
    EXPECT_FALSE(exact::DecodeJob(c.bytes)) << c.what;
    EXPECT_FALSE(exact::DecodeReport(c.bytes)) << c.what;
  }
}

}  // namespace
}  // namespace aprox
