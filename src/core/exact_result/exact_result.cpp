#include "exact_result/exact_result.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/arith_fault.h"
#include "base/real_text.h"
#include "exact/exact_text.h"
#include "fit/fit_table.h"
#include "formula/formula.h"

namespace aprox::exact {
namespace {

using nlohmann::json;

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

json Number(const std::optional<double>& value) {
  if (!value || !std::isfinite(*value)) return nullptr;
  return *value;
}

// A sum beyond the range of a 64-bit real has no JSON number.
json Number(double value, bool exists) { return exists ? Number(std::optional<double>(value)) : json(nullptr); }

}  // namespace

std::optional<ExactJob> LastFitJob(const ProgramState& state, std::string_view formula) {
  if (!state.LastFit) return std::nullopt;
  return ExactJob{
      *state.LastFit, {state.GraphX1, state.GraphX2, state.GraphY1, state.GraphY2}, FunctionAtPoints(state, formula)};
}

std::string ReportJson(const ProgramState& state, const std::optional<ExactReport>& report) {
  json j = json::object();
  for (const char* key :
       {"degree", "points", "maxDeviationPx", "condition", "sse", "rmse", "r2", "recommendedDegree", "function"}) {
    j[key] = nullptr;
  }
  for (const char* key : {"coefficients", "exact", "correctDigits", "degrees"}) j[key] = json::array();
  if (report && state.LastFit) {
    j["degree"] = report->degree;
    j["points"] = report->points;
    for (Ext c : report->drawn) j["coefficients"].push_back(ShortestExtText(c));
    for (const Fraction& e : report->exact) j["exact"].push_back(SignificantText(e, kExactDigits));
    j["correctDigits"] = report->correctDigits;
    j["maxDeviationPx"] = Number(report->maxDeviationPx);
    j["condition"] = Number(report->condition);
    const FitTable table = TabulateFit(*state.LastFit);
    j["sse"] = Number(table.residualSquares, table.hasSums);
    j["rmse"] = Number(table.rootMeanSquare, table.hasSums);
    j["r2"] = Number(table.rSquared, table.hasRSquared);
    for (const DegreeRow& row : report->degrees) {
      j["degrees"].push_back({{"degree", row.degree},
                              {"sse", Number(row.sse)},
                              {"rmse", Number(row.rmse)},
                              {"r2", Number(row.r2)},
                              {"adjustedR2", Number(row.adjustedR2)},
                              {"looRmse", Number(row.looRmse)}});
    }
    if (report->recommendedDegree) j["recommendedDegree"] = *report->recommendedDegree;
    if (report->function)
      j["function"] = {{"sse", Number(report->function->sse)}, {"r2", Number(report->function->r2)}};
  }
  return j.dump(2) + "\n";
}

}  // namespace aprox::exact
