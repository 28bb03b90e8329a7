/*
 * Gathers the input of the exact report from the program state and writes the finished report as
 * JSON. LastFitJob copies the last fit, its window and the formula's values into a job that no
 * longer depends on the state. ReportJson walks the report through KeyedJson with FileFigure as
 * the leaf, then adds three figures of the drawn polynomial from the fit table. Without a report
 * or a fit it writes the same keys, so readers meet one layout.
 */
#include "exact_result/exact_result.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/arith_fault.h"
#include "base/real_text.h"
#include "exact/exact_text.h"
#include "exact/keyed_json.h"
#include "fit/fit_table.h"
#include "formula/formula.h"

namespace aprox::exact {
namespace {

using nlohmann::json;

// Needs state.LastFit to be set. Works on a copy of the variables, so the state keeps its own x.
// One failing point discards the whole list, since values are matched to points by index.
std::optional<std::vector<double>> FunctionAtPoints(const ProgramState& state, std::string_view formula) {
  const FitRecord& fit = *state.LastFit;
  FormulaVars vars = state.Vars;
  std::vector<double> values;
  try {
    for (std::int32_t k = 0; k < fit.pointCount; ++k) {
      vars.VarX = fit.points[static_cast<std::size_t>(k)].x;
      std::string error;
      values.push_back(EvaluateFormula(formula, error, vars));
      if (!error.empty()) return std::nullopt;
    }
  } catch (const ArithmeticFault&) {
    return std::nullopt;
  }
  return values;
}

// JSON has no infinity or NaN, so these become null like a missing figure.
json Number(const std::optional<double>& value) {
  if (!value || !std::isfinite(*value)) return nullptr;
  return *value;
}

// A sum beyond the range of a 64-bit real has no JSON number.
json Number(double value, bool exists) { return exists ? Number(std::optional<double>(value)) : json(nullptr); }

// The report's figures as the file gives them: coefficients as texts, and
// no reason why a figure is missing.
struct FileFigure {
  json operator()(int value) const { return value; }
  json operator()(double value) const { return Number(value); }
  json operator()(Ext value) const { return ShortestExtText(value); }
  json operator()(const Fraction& value) const { return SignificantText(value, kExactDigits); }
  // A discarded value makes KeyedJson leave out the key altogether, where null would keep it.
  json operator()(DeviationFault /*value*/) const { return json(json::value_t::discarded); }
};

}  // namespace

std::optional<ExactJob> LastFitJob(const ProgramState& state, std::string_view formula) {
  if (!state.LastFit) return std::nullopt;
  return ExactJob{
      *state.LastFit, {state.GraphX1, state.GraphX2, state.GraphY1, state.GraphY2}, FunctionAtPoints(state, formula)};
}

std::string ReportJson(const ProgramState& state, const std::optional<ExactReport>& report) {
  json j;
  if (report && state.LastFit) {
    j = KeyedJson(*report, FileFigure{});
    const FitTable table = TabulateFit(*state.LastFit);
    j["sse"] = Number(table.residualSquares, table.hasSums);
    j["rmse"] = Number(table.rootMeanSquare, table.hasSums);
    j["r2"] = Number(table.rSquared, table.hasRSquared);
  } else {
    // Every key of a report, with no figure.
    j = KeyedJson(ExactReport{}, [](const auto& figure) {
      // FileFigure runs first just to learn whether the field is left out; any other leaf becomes
      // null, even degree and points, while empty lists stay empty arrays.
      const json written = FileFigure{}(figure);
      return written.is_discarded() ? written : json(nullptr);
    });
    for (const char* key : {"sse", "rmse", "r2"}) j[key] = nullptr;
  }
  return j.dump(2) + "\n";
}

}  // namespace aprox::exact
