// The fit measured against the exact least-squares polynomial: the exact
// coefficients, how many digits of the drawn ones are right, how far the
// drawn curve strays from the exact one in pixels, the condition number of
// the normal equations, a table of every degree the points allow with the
// degree recommended by leave-one-out cross-validation, and the typed
// function's error at the points; all of the points as the user gave them
// (ExactPoints). Computed only when asked for, never by "Konstrukce".
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "exact/exact_fit.h"
#include "fit/fit_report.h"

namespace aprox::exact {

// The highest degree of the table, the highest the panel offers.
inline constexpr int kTableDegrees = kMaxDegree;
// From this distance in pixels on, the drawn curve visibly is not the
// least-squares polynomial.
inline constexpr double kVisibleDeviationPx = 1;

// Figures of the exact fit of one degree, each rounded once from its exact
// value (infinite beyond the range of a 64-bit real); none where it does not
// exist.
struct DegreeRow {
  int degree = 0;
  double sse = 0;
  double rmse = 0;
  std::optional<double> r2;          // none when every y is the same
  std::optional<double> adjustedR2;  // none also when n - degree - 1 <= 0
  std::optional<double> looRmse;     // none when the other points leave too few distinct x
};

struct FunctionFit {
  double sse = 0;
  std::optional<double> r2;
};

// The graph window the curve was drawn in.
struct PlotWindow {
  double x1 = 0;
  double x2 = 0;
  double y1 = 0;
  double y2 = 0;
};

// Why the drawn curve's distance from the exact one was not measured.
enum class DeviationFault : std::uint8_t {
  kNone,
  kFlatWindow,     // the graph's y range is empty
  kWideWindow,     // the graph's y range is beyond the range of a 64-bit real
  kNotComputed,    // the normal equations overflowed: no polynomial was computed
  kCurveTooLarge,  // a value of the drawn curve is beyond the range of a 64-bit real
  kTooLarge,       // the distance in pixels is
};

struct ExactReport {
  int degree = 0;
  int points = 0;
  std::vector<Ext> drawn;       // the drawn coefficients, a0 first; empty when none were computed
  std::vector<Fraction> exact;  // the exact ones, a0 first; empty when not determined
  // How many digits of each drawn coefficient are right: of its relative
  // error, or, where the exact coefficient is 0, of its term's absolute
  // error over the graph's x range against the polynomial's largest term
  // there. Empty without drawn coefficients.
  std::vector<int> correctDigits;
  std::optional<double> maxDeviationPx;                   // over the 201 drawn x values
  DeviationFault deviationFault = DeviationFault::kNone;  // why there is no maxDeviationPx
  std::optional<double> condition;                        // 1-norm, of the normal matrix in x
  std::vector<DegreeRow> degrees;                         // 1 .. min(10, distinct x - 1)
  std::optional<int> recommendedDegree;                   // the least leave-one-out error, the lower on a tie
  std::optional<FunctionFit> function;
};

// The report as keyed fields: each record names every field with its key,
// once, for whatever writes it (a const record) and whatever reads it. The
// drawn coefficients are keyed "coefficients".
template <class R>
concept ReportRecord = std::same_as<std::remove_const_t<R>, ExactReport> ||
    std::same_as<std::remove_const_t<R>, DegreeRow> || std::same_as<std::remove_const_t<R>, FunctionFit>;

template <ReportRecord R, class Field>
requires std::same_as<std::remove_const_t<R>, ExactReport>
void Fields(R& report, Field&& field) {
  field("degree", report.degree);
  field("points", report.points);
  field("coefficients", report.drawn);
  field("exact", report.exact);
  field("correctDigits", report.correctDigits);
  field("maxDeviationPx", report.maxDeviationPx);
  field("deviationFault", report.deviationFault);
  field("condition", report.condition);
  field("degrees", report.degrees);
  field("recommendedDegree", report.recommendedDegree);
  field("function", report.function);
}

template <ReportRecord R, class Field>
requires std::same_as<std::remove_const_t<R>, DegreeRow>
void Fields(R& row, Field&& field) {
  field("degree", row.degree);
  field("sse", row.sse);
  field("rmse", row.rmse);
  field("r2", row.r2);
  field("adjustedR2", row.adjustedR2);
  field("looRmse", row.looRmse);
}

template <ReportRecord R, class Field>
requires std::same_as<std::remove_const_t<R>, FunctionFit>
void Fields(R& function, Field&& field) {
  field("sse", function.sse);
  field("r2", function.r2);
}

// functionValues: f at each point of the fit, when f can be evaluated at all.
ExactReport MakeExactReport(const FitRecord& fit, const PlotWindow& window,
                            const std::optional<std::vector<double>>& functionValues);

// log10 of the condition number: about how many decimal digits the normal
// equations lose.
double LostDigits(double condition);

}  // namespace aprox::exact
