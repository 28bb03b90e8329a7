// The formula engine: normalizer, tokenizer and postfix compiler, evaluator.
// Errors are texts handed back through a string that is empty on success.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formula/formula_vars.h"
#include "formula/postfix.h"

namespace aprox {

// The engine's error texts.
inline constexpr std::string_view kBadExpression = "Chybny vyraz";
inline constexpr std::string_view kBadNumber = "Chybne cislo";

std::string NormalizeFormula(std::string_view text);

bool ReadToken(std::string_view encoded, std::int32_t position, std::uint8_t& kind, double& value,
               std::int32_t& length);

void CompileFormula(std::string_view text, std::string& error, TPostfixProgram& program);

double EvaluatePostfix(TPostfixProgram program, std::string& error, const FormulaVars& vars);

double EvaluateFormula(std::string_view text, std::string& error, const FormulaVars& vars);

double IntPower(std::int64_t n, double x);
std::int32_t Factorial(std::int64_t n);

}  // namespace aprox
