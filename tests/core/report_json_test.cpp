/*
 * Sets up a session, presses Construct through it and parses the JSON report of the fit. One test
 * checks each figure of a parabola through five points against values known from exact arithmetic;
 * the other checks that figures which cannot be worked out are null or empty. The fixture gives
 * each test a new session, so a report read before Fit describes a session without a fit.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "session/session.h"

namespace aprox {
namespace {

using nlohmann::json;
using C = PanelControl;

// The same keys are expected with and without a fit, so a reader of the report can rely on each
// being there.
const std::set<std::string> kKeys{"degree",    "points", "coefficients", "exact", "correctDigits", "maxDeviationPx",
                                  "condition", "sse",    "rmse",         "r2",    "degrees",       "recommendedDegree",
                                  "function"};

std::set<std::string> KeysOf(const json& j) {
  std::set<std::string> keys;
  for (const auto& item : j.items()) keys.insert(item.key());
  return keys;
}

// The sample table, x = -2 ... 2, fitted by a parabola: a well-conditioned
// fit whose drawn coefficients are right in nearly every digit.
class ReportJson : public ::testing::Test {
 protected:
  // The controls are set before Construct, which works from what the panel holds. The points are
  // not touched and stay those of the start-up table.
  void Fit(const std::string& formula, const std::string& degree) {
    session.SetText(C::Edit1, formula);
    session.SetText(C::SpinEdit2, degree);
    session.SetCheck(C::CheckBox3, true);
    session.Construct();
  }
  // parse throws on malformed JSON, so each call checks the syntax too.
  json Report() const { return json::parse(session.ReportJson()); }
  Session session;
};

TEST_F(ReportJson, EveryFigureOfAWellConditionedFit) {
  Fit("x^2+1", "2");
  const json j = Report();
  EXPECT_EQ(KeysOf(j), kKeys);
  EXPECT_EQ(j["degree"], 2);
  EXPECT_EQ(j["points"], 5);
  ASSERT_EQ(j["coefficients"].size(), 3u);
  ASSERT_EQ(j["exact"].size(), 3u);
  // 367/350, -1/50 and 69/70: the solution of the numbers as typed.
  EXPECT_EQ(j["exact"][0], "1.0485714285714285714");
  EXPECT_EQ(j["exact"][1], "-0.020000000000000000000");
  EXPECT_EQ(j["exact"][2], "0.98571428571428571429");
  for (const json& e : j["exact"]) {
    std::string digits = e.get<std::string>();
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    // Counts significant digits: "0.98571428571428571429" leaves 21 digits, and skipping the
    // leading zero gives 20. A text of zeros alone counts as 0.
    EXPECT_GE(digits.find_first_not_of('0') == std::string::npos ? 0 : digits.size() - digits.find_first_not_of('0'),
              20u)
        << e;
  }
  for (std::size_t p = 0; p < 3; ++p) {
    EXPECT_NEAR(std::stod(j["coefficients"][p].get<std::string>()), std::stod(j["exact"][p].get<std::string>()), 1e-15);
    // The drawn ones are of the typed decimals rounded to 64-bit reals.
    EXPECT_GE(j["correctDigits"][p].get<int>(), 14);
  }
  EXPECT_LT(j["maxDeviationPx"].get<double>(), 1e-9);
  EXPECT_GT(j["condition"].get<double>(), 1);
  EXPECT_LT(j["condition"].get<double>(), 100);
  ASSERT_EQ(j["degrees"].size(), 4u);
  for (const json& row : j["degrees"])
    EXPECT_EQ(KeysOf(row), (std::set<std::string>{"degree", "sse", "rmse", "r2", "adjustedR2", "looRmse"}));
  // The rows start at degree 1, so row 1 is the parabola that was drawn and row 3 is degree 4. The
  // report's own sse and r2 must agree with the row of the chosen degree.
  EXPECT_NEAR(j["sse"].get<double>(), j["degrees"][1]["sse"].get<double>(), 1e-15);
  EXPECT_NEAR(j["r2"].get<double>(), j["degrees"][1]["r2"].get<double>(), 1e-15);
  // Degree 4 interpolates the five points: nothing is left over, and no
  // point can be left out.
  EXPECT_NEAR(j["degrees"][3]["sse"].get<double>(), 0, 1e-25);
  EXPECT_TRUE(j["degrees"][3]["adjustedR2"].is_null());
  EXPECT_TRUE(j["degrees"][3]["looRmse"].is_null());
  EXPECT_EQ(j["recommendedDegree"], 2);
  // These figures measure the typed function against the points, not the fitted polynomial. r2 is
  // one minus sse over the squared deviations from the mean, 1 - 0.05 / 13.648, or about 0.9963.
  EXPECT_NEAR(j["function"]["sse"].get<double>(), 0.05, 1e-14);
  EXPECT_NEAR(j["function"]["r2"].get<double>(), 1 - 0.05 / 13.648, 1e-14);
}

TEST_F(ReportJson, FiguresThatDoNotExistAreNull) {
  const json before = Report();
  EXPECT_EQ(KeysOf(before), kKeys);
  for (const char* key :
       {"degree", "points", "maxDeviationPx", "condition", "sse", "rmse", "r2", "recommendedDegree", "function"}) {
    EXPECT_TRUE(before[key].is_null()) << key;
  }
  for (const char* key : {"coefficients", "exact", "correctDigits", "degrees"}) EXPECT_TRUE(before[key].empty()) << key;

  // Degree 5 of 5 points: no least-squares polynomial; ln(x) has no value
  // at x = -2.
  Fit("ln(x)", "5");
  const json j = Report();
  EXPECT_EQ(j["degree"], 5);
  // A curve of degree 5 still has its six coefficients, though five points do not determine them;
  // hence no exact solution to compare with and no correct digits to count.
  EXPECT_EQ(j["coefficients"].size(), 6u);
  EXPECT_TRUE(j["exact"].empty());
  EXPECT_TRUE(j["correctDigits"].empty());
  EXPECT_TRUE(j["maxDeviationPx"].is_null());
  EXPECT_TRUE(j["condition"].is_null());
  EXPECT_TRUE(j["r2"].is_null());
  // The table does not depend on the chosen degree: five points still allow degrees 1 to 4.
  EXPECT_EQ(j["degrees"].size(), 4u);
  EXPECT_TRUE(j["function"].is_null());
}

}  // namespace
}  // namespace aprox
