// Fuzzes the formula engine with any byte string: the first 8 bytes, when
// there are that many, are the value of X (a 64-bit real in the machine's
// byte order; an input whose X is not finite is skipped), the rest is the
// formula text.
//
// Every evaluation must end in one of three ways: a finite value with an
// empty error text, one of the engine's error texts, or an arithmetic fault.
// The entry point must also agree with compiling and evaluating in two
// steps, and the diagnosis with both: a text it finds no fault in compiles
// and never evaluates to "Chybný výraz"; one it finds a fault in never gives
// a value without an error. Anything else aborts, and so does any sanitizer
// report.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/arith_fault.h"
#include "formula/formula.h"

namespace {

bool IsEngineText(std::string_view error) {
  if (error == aprox::kBadExpression || error == aprox::kBadNumber) return true;
  for (const std::string_view text : aprox::kEvaluationErrorTexts) {
    if (error == text) return true;
  }
  return false;
}

// How one evaluation ended.
struct Ending {
  double value = 0;
  std::string error;
  const char* fault = nullptr;  // the name of the fault's type
};

template <typename Evaluate>
Ending Run(Evaluate evaluate) {
  Ending ending;
  try {
    ending.value = evaluate(ending.error);
  } catch (const aprox::ArithmeticFault& fault) {
    ending.fault = typeid(fault).name();
  }
  return ending;
}

[[noreturn]] void Fail(const char* what, const Ending& ending) {
  std::fprintf(stderr, "formula_fuzz: %s (value %a, error \"%s\", fault %s)\n", what, ending.value,
               ending.error.c_str(), ending.fault ? ending.fault : "none");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  aprox::FormulaVars vars;
  if (size >= sizeof(double)) {
    std::memcpy(&vars.VarX, data, sizeof(double));
    if (!std::isfinite(vars.VarX)) return 0;
    data += sizeof(double);
    size -= sizeof(double);
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const Ending direct = Run([&](std::string& error) {
    error = "stale";
    return aprox::EvaluateFormula(text, error, vars);
  });
  if (!direct.fault) {
    if (direct.error.empty() && !std::isfinite(direct.value)) Fail("a value that is not finite", direct);
    if (!direct.error.empty() && !IsEngineText(direct.error)) Fail("an unknown error text", direct);
  }

  const Ending stepwise = Run([&](std::string& error) {
    aprox::TPostfixProgram program;
    aprox::CompileFormula(text, error, program);
    return aprox::EvaluatePostfix(program, error, vars);
  });
  const bool same_fault = (direct.fault == nullptr) == (stepwise.fault == nullptr) &&
                          (!direct.fault || std::strcmp(direct.fault, stepwise.fault) == 0);
  const bool same_value = direct.fault || std::memcmp(&direct.value, &stepwise.value, sizeof(double)) == 0;
  if (!same_fault || direct.error != stepwise.error || !same_value) {
    Fail("EvaluateFormula disagrees with CompileFormula and EvaluatePostfix", stepwise);
  }

  const aprox::FormulaDiagnosis diagnosis = aprox::DiagnoseFormula(text);
  if (diagnosis.faulty) {
    if (diagnosis.position < 1 || diagnosis.message.empty()) Fail("a diagnosis without a place", direct);
    if (!direct.fault && direct.error.empty()) Fail("a diagnosed fault in a formula that evaluates", direct);
  } else {
    if (direct.error == aprox::kBadExpression || direct.error == aprox::kBadNumber ||
        direct.error == aprox::TextOf(aprox::EvaluationError::BadExpression)) {
      Fail("no diagnosis for a formula the engine refuses", direct);
    }
  }
  return 0;
}
