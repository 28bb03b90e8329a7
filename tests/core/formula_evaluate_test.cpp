#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <random>
#include <string>
#include <string_view>

#include "base/arith_fault.h"
#include "formula/formula.h"

// Counts the allocations of the whole test program, so that a test can tell
// whether a call allocated.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace aprox {
namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPi = 3.141592653589793;

std::string Digits(std::string_view head, std::size_t zeros) { return std::string(head) + std::string(zeros, '0'); }

// One formula at one value of X and what it must give: a value (exact when
// tolerance is 0) or an error text.
struct Outcome {
  std::string formula;
  double x;
  std::string_view error;  // empty: the value is expected
  double value = 0;
  double tolerance = 0;
};

Outcome Value(std::string formula, double x, double value, double tolerance = 0) {
  return {std::move(formula), x, {}, value, tolerance};
}
Outcome Error(std::string formula, double x, std::string_view error) { return {std::move(formula), x, error}; }

const Outcome kOutcomes[] = {
    Value("2^3", 5, 8),
    Value("(-2)^3", 5, -8),
    Error("(-8)^(1/3)", 5, "Nepřípustný základ reálné mocniny"),
    Value("0^0", 5, 1),
    Value("0^2", 5, 0),
    Error("0^(-1)", 5, "Nepřípustný základ reálné mocniny"),
    Error("0^0.5", 5, "Nepřípustný základ reálné mocniny"),
    Error("x^(-1)", 9e-16, "Nepřípustný základ reálné mocniny"),  // below the threshold
    Value("x^2", 9e-16, 9e-16 * 9e-16),                           // a whole power of a tiny base is allowed
    Error("x^0.5", 1e-15 * 0.5, "Nepřípustný základ reálné mocniny"),
    Value("2^0.5", 5, std::sqrt(2.0), 4e-16),
    Value("2^(-2)", 5, 0.25),
    Value("x^(-3)", -2, -0.125),
    Error("1/x", 0, "Dělení nulou"),
    Error("1/x", 1e-16, "Dělení nulou"),
    Error("1/x", -1e-16, "Dělení nulou"),
    Error("1/x", std::nextafter(1e-15, 0.0), "Dělení nulou"),
    Value("1/x", 1e-15, 1e15, 1),
    Value("1/x", -1e-15, -1e15, 1),
    Error("ln(x)", 0, "Nepřípustný argument logaritmu"),
    Error("ln(x)", -1, "Nepřípustný argument logaritmu"),
    Error("ln(x)", 9e-16, "Nepřípustný argument logaritmu"),
    Value("ln(x)", 1e-15, -34.538776394910684, 1e-14),
    Value("ln(x)", 1, 0),
    Error("tan(x)", kHalfPi, "Nedefinovaný tangens"),
    Error("tan(x)", -kHalfPi, "Nedefinovaný tangens"),
    Value("tan(x)", 0.5, 0.54630248984379051, 2e-16),
    Value("sqrt(x)", 0, 0),
    Value("sqrt(x)", 2, std::sqrt(2.0)),
    Error("sqrt(x)", -1, "Záporný argument odmocniny"),
    Error("sqrt(x)", -std::numeric_limits<double>::denorm_min(), "Záporný argument odmocniny"),
    Value("arcsin(1)", 5, kHalfPi),
    Value("arcsin(-1)", 5, -kHalfPi),
    Value("arcsin(x)", 0.5, 0.52359877559829887, 2e-16),
    Value("arccos(-1)", 5, kPi),
    Value("arccos(1)", 5, 0),
    Value("arccos(0)", 5, kHalfPi),
    Value("arccos(x)", 0.5, 1.0471975511965976, 3e-16),
    Error("arcsin(x)", 1.0000001, "Nepřípustný argument arcsin"),
    Error("arcsin(x)", -1.0000001, "Nepřípustný argument arcsin"),
    Error("arccos(x)", 1.0000001, "Nepřípustný argument arccos"),
    Error("arccos(x)", -1.0000001, "Nepřípustný argument arccos"),
    Value("arctan(1)", 5, 0.78539816339744828, 2e-16),
    Value("sin(x)^2+cos(x)^2", 0.75, 1, 3e-16),
    Value("exp(1)", 5, 2.7182818284590451),
    Value("exp(-1000)", 5, 0),
    Value("abs(x)", -2.5, 2.5),
    Value("-x", 2.5, -2.5),
    Value("fa(0)", 5, 1),
    Value("fa(1)", 5, 1),
    Value("fa(5)", 5, 120),
    Value("fa(12)", 5, 479001600),
    Value("fa(13)", 5, 6227020800),
    Value("fa(17)", 5, 355687428096000),
    Value("fa(23)", 5, 2.585201673888498e+22),
    Value("fa(34)", 5, 2.9523279903960416e+38),
    Value("fa(170)", 5, 7.257415615307999e+306),
    Error("fa(2.5)", 5, "Nepřípustný argument faktoriálu"),
    Error("fa(-1)", 5, "Nepřípustný argument faktoriálu"),
    Value("z", 5, 0),
    Value("y", 5, 0),
    Value("1.00*x^2-0.02*x+1.00", 0.75, 1.5474999999999999),
    Value("2^3^2", 5, 64),
    Value("-x^2", 3, -9),
    Value("8/4/2", 5, 1),
    Value("1-2-3", 5, -4),
    // Whole exponents beyond the 32-bit range.
    Value("1^4294967296", 5, 1),
    Value("(-1)^4294967297", 5, -1),
    Value("(-1)^4294967296", 5, 1),
    Value("(-1)^(-4294967297)", 5, -1),
    Value("(-1)^2147483647", 5, -1),
    Value("(-1)^(-2147483648)", 5, 1),
    Value(Digits("(-1)^1", 300), 5, 1),  // every exponent this large is even
    Value("0.5^4294967296", 5, 0),
    Value("0^4294967296", 5, 0),
    Value("x^2147483647", 1, 1),
    Value("x^2147483647", 0.5, 0),
    // Not one value at the end, or an operator without its operands.
    Error("2(3)", 5, "Chybný výraz"),
    Error("x+", 5, "Chybný výraz"),
    Error("*x", 5, "Chybný výraz"),
    Error("()", 5, "Chybný výraz"),
    Error("+", 5, "Chybný výraz"),
    Error("sin()", 5, "Chybný výraz"),
    Error("2x", 5, "Chybný výraz"),
    // The compiler's texts pass through.
    Error("", 5, "Chybny vyraz"),
    Error(")x(", 5, "Chybny vyraz"),
    Error("x y", 5, "Chybny vyraz"),
    Error("1..2", 5, "Chybne cislo"),
    Error(Digits("1", 309), 5, "Chybne cislo"),
};

TEST(EvaluateFormula, GivesTheValueOrTheErrorText) {
  for (const Outcome& c : kOutcomes) {
    FormulaVars vars;
    vars.VarX = c.x;
    std::string error = "stale";
    const double value = EvaluateFormula(c.formula, error, vars);
    const std::string label = "'" + c.formula.substr(0, 40) + "' at X = " + std::to_string(c.x);
    EXPECT_EQ(error, c.error) << label;
    if (!c.error.empty()) continue;
    if (c.tolerance == 0) {
      EXPECT_EQ(value, c.value) << label;
    } else {
      EXPECT_NEAR(value, c.value, c.tolerance) << label;
    }
  }
}

TEST(EvaluateFormula, ValueThatComesWithAnErrorText) {
  FormulaVars vars;
  std::string error;
  // Two values left: the top one is returned with the text.
  EXPECT_EQ(EvaluateFormula("2(3)", error, vars), 3);
  EXPECT_EQ(error, "Chybný výraz");
  // Every other error returns 0.
  EXPECT_EQ(EvaluateFormula("7+1/0", error, vars), 0);
  EXPECT_EQ(error, "Dělení nulou");
  EXPECT_EQ(EvaluateFormula("7+", error, vars), 0);
  EXPECT_EQ(EvaluateFormula("7..5", error, vars), 0);
}

TEST(EvaluateFormula, ReadsTheFormulaVariables) {
  FormulaVars vars;
  vars.VarX = 17;
  vars.VarY = 2;
  vars.VarT = 3;
  vars.VarR = 5;
  vars.VarS = 7;
  vars.VarK = 11;
  vars.VarN = 13;
  std::string error;
  EXPECT_EQ(EvaluateFormula("x+y*t+r*s+k*n+z", error, vars), 17 + 6 + 35 + 143);
  EXPECT_EQ(error, "");
}

TEST(EvaluateFormula, RoundsThroughTheExtendedFormat) {
  // 1 + (2^-53 + 2^-105): rounded once to 64 bits it is 1 + 2^-52, but the
  // extended sum is 1 + 2^-53, a tie that then rounds to 1.
  FormulaVars vars;
  vars.VarX = 1;
  vars.VarY = 0x1p-53 + 0x1p-105;
  std::string error;
  EXPECT_EQ(EvaluateFormula("x+y", error, vars), 1.0);
  EXPECT_NE(vars.VarX + vars.VarY, 1.0);
}

enum class Fault { Overflow, DivideByZero };

struct FaultCase {
  std::string formula;
  double x;
  Fault fault;
};

const FaultCase kFaults[] = {
    {"exp(710)", 0, Fault::Overflow},
    {Digits("sqr(1", 155) + ")", 0, Fault::Overflow},
    {Digits("1", 155) + "*" + Digits("1", 155), 0, Fault::Overflow},
    {Digits("1", 308) + "+" + Digits("1", 308), 0, Fault::Overflow},
    {Digits("1", 308) + "/0.5", 0, Fault::Overflow},
    {"x^2", 1e155, Fault::Overflow},
    {"2^1024", 0, Fault::Overflow},
    {"2^(-1024)", 0, Fault::Overflow},  // the product overflows before its reciprocal
    {"10^400.5", 0, Fault::Overflow},
    {"0.5^(-1075)", 0, Fault::DivideByZero},  // the product underflowed to 0
    {"2^2147483647", 0, Fault::Overflow},
    {"x^(-2147483648)", 1.000001, Fault::Overflow},
    {"0.5^(-2147483648)", 0, Fault::DivideByZero},
    {"2^4294967296", 0, Fault::Overflow},
    {"2^(-4294967296)", 0, Fault::Overflow},
    {"0.5^(-4294967296)", 0, Fault::DivideByZero},
    {"fa(171)", 0, Fault::Overflow},                  // the first factorial beyond the 64-bit range
    {"fa(4294967296)", 0, Fault::Overflow},           // beyond the 32-bit range
    {Digits("fa(1", 300) + ")", 0, Fault::Overflow},  // beyond the 64-bit integers
};

TEST(EvaluateFormula, RaisesArithmeticFaults) {
  for (const FaultCase& c : kFaults) {
    FormulaVars vars;
    vars.VarX = c.x;
    std::string error;
    const std::string label = "'" + c.formula.substr(0, 40) + "'";
    switch (c.fault) {
      case Fault::Overflow: EXPECT_THROW(EvaluateFormula(c.formula, error, vars), FloatOverflow) << label; break;
      case Fault::DivideByZero:
        EXPECT_THROW(EvaluateFormula(c.formula, error, vars), FloatDivideByZero) << label;
        break;
    }
  }
}

TEST(EvaluateFormula, AllocatesNothingButAnErrorText) {
  FormulaVars vars;
  vars.VarX = 0.75;
  // Room for any error text beforehand: where strings keep fewer bytes in
  // place (ten in the 32-bit WebAssembly library), storing one allocates.
  std::string error;
  error.reserve(64);
  const std::string formulas[] = {"1.00*x^2-0.02*x+1.00", "sin(x)^2+cos(x)^2", "sqrt(abs(x))*exp(-x)/(1+x^2)", "x y",
                                  "1..2"};
  const long before = allocations;
  for (const std::string& formula : formulas) EvaluateFormula(formula, error, vars);
  EXPECT_EQ(allocations - before, 0);
}

TPostfixProgram Compile(std::string_view text) {
  std::string error;
  TPostfixProgram program;
  CompileFormula(text, error, program);
  EXPECT_EQ(error, "") << text;
  return program;
}

TEST(EvaluatePostfix, PassesTheCompilerTextsThroughAndClearsAnyOther) {
  const TPostfixProgram divides = Compile("1/0");
  const TPostfixProgram overflows = Compile("exp(1000)");
  FormulaVars vars;
  for (const std::string_view compiler : {"Chybny vyraz", "Chybne cislo"}) {
    std::string error(compiler);
    EXPECT_EQ(EvaluatePostfix(divides, error, vars), 0);
    EXPECT_EQ(error, compiler);
    EXPECT_NO_THROW(EvaluatePostfix(overflows, error, vars));  // nothing is evaluated
    EXPECT_EQ(error, compiler);
  }
  const TPostfixProgram adds = Compile("2+3");
  for (const std::string_view other : {"Chybný výraz", "Dělení nulou", "Chybny vyraz ", "x"}) {
    std::string error(other);
    EXPECT_EQ(EvaluatePostfix(adds, error, vars), 5);
    EXPECT_EQ(error, "") << other;
  }
}

TEST(EvaluatePostfix, ToleratesProgramsNoCompilerWrites) {
  FormulaVars vars;
  vars.VarX = 2;
  std::string error;

  TPostfixProgram program;
  for (const std::uint8_t kind : {std::uint8_t{'('}, std::uint8_t{'P'}, std::uint8_t{'#'}, std::uint8_t{0},
                                  std::uint8_t{0xC6}, std::uint8_t{0xD4}}) {
    program[0] = {'X', 0};
    program[1] = {kind, 0};
    EXPECT_EQ(EvaluatePostfix(program, error, vars), 0);
    EXPECT_EQ(error, "Chybný výraz") << "kind " << int{kind};
  }

  // No end marker at all: the program ends after its 256th item.
  for (TPostfixItem& item : program) item = {opNeg, 0};
  program[0] = {'X', 0};
  EXPECT_EQ(EvaluatePostfix(program, error, vars), -2);
  EXPECT_EQ(error, "");

  // 256 values: the stack holds them all.
  for (TPostfixItem& item : program) item = {'$', 1};
  program[255] = {'$', 9};
  EXPECT_EQ(EvaluatePostfix(program, error, vars), 9);
  EXPECT_EQ(error, "Chybný výraz");

  // A Z item pushes its own value.
  program = TPostfixProgram{};
  program[0] = {'Z', 5};
  EXPECT_EQ(EvaluatePostfix(program, error, vars), 5);
  EXPECT_EQ(error, "");
}

// IntPower as defined: |n| products, each rounded to a 64-bit real.
double PlainIntPower(std::int64_t n, double x) {
  double r = 1;
  for (std::int64_t i = 0; i < (n < 0 ? -n : n); ++i) r = ToReal64(static_cast<Ext>(r) * x);
  if (n < 0) r = ToReal64(Quotient(1, r));
  return r;
}

// "value", "overflow" or "division by zero", for comparing outcomes.
template <typename F>
std::string OutcomeOf(F power) {
  try {
    const double r = power();
    char text[64];
    std::snprintf(text, sizeof text, "%a", r);
    return text;
  } catch (const FloatOverflow&) {
    return "overflow";
  } catch (const FloatDivideByZero&) {
    return "division by zero";
  }
}

TEST(IntPower, MatchesTheRepeatedProduct) {
  const double bases[] = {0, 1, -1, 2, -2, 0.5, 0.9, -0.9, 1.1, -1.1, 0.1, 3, 1e-5, 7.7, -0.999};
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> uniform(-4, 4);
  for (int trial = 0; trial < 3000; ++trial) {
    const double x = trial < 1500 ? bases[trial % std::size(bases)] : uniform(random);
    const auto n = static_cast<std::int32_t>(static_cast<int>(random() % 24001) - 12000);
    ASSERT_EQ(OutcomeOf([&] { return IntPower(n, x); }), OutcomeOf([&] { return PlainIntPower(n, x); }))
        << "IntPower(" << n << ", " << x << ")";
  }
  // The rounding after every product shows: this is not the correctly rounded power.
  EXPECT_EQ(IntPower(4, 1.1), 1.4641000000000006);
  EXPECT_NE(IntPower(4, 1.1), std::pow(1.1, 4));
}

TEST(IntPower, HugeExponentsEndEarlyWithTheSameResult) {
  // 0.9 and -0.9 settle on a denormal that the rounding keeps.
  ASSERT_EQ(PlainIntPower(20000, 0.9), PlainIntPower(20001, 0.9));
  EXPECT_EQ(IntPower(std::numeric_limits<std::int32_t>::max(), 0.9), PlainIntPower(20001, 0.9));
  EXPECT_EQ(IntPower(std::numeric_limits<std::int32_t>::max(), -0.9), PlainIntPower(20001, -0.9));
  EXPECT_EQ(IntPower(std::numeric_limits<std::int32_t>::max() - 1, -0.9), PlainIntPower(20000, -0.9));
  EXPECT_THROW(IntPower(std::numeric_limits<std::int32_t>::min(), 0.9), FloatOverflow);
  EXPECT_THROW(IntPower(std::numeric_limits<std::int32_t>::min(), 0.5), FloatDivideByZero);
  EXPECT_EQ(IntPower(std::numeric_limits<std::int32_t>::min(), -1), 1);
  EXPECT_EQ(IntPower(std::numeric_limits<std::int32_t>::max(), -1), -1);
  EXPECT_EQ(IntPower(std::numeric_limits<std::int32_t>::max(), 1), 1);
  EXPECT_EQ(IntPower(std::numeric_limits<std::int32_t>::max(), 0), 0);
  EXPECT_THROW(IntPower(std::numeric_limits<std::int32_t>::max(), 1.000001), FloatOverflow);
  EXPECT_THROW(IntPower(std::numeric_limits<std::int32_t>::max(), -1.000001), FloatOverflow);
}

TEST(IntPower, LongUnsettledProductsGoOnInClosedForm) {
  // Up to 12288 products the result is the one-by-one product exactly.
  EXPECT_EQ(IntPower(12288, 1 + 1e-9), PlainIntPower(12288, 1 + 1e-9));
  EXPECT_EQ(IntPower(-12288, -(1 - 1e-9)), PlainIntPower(-12288, -(1 - 1e-9)));
  // Beyond, the closed form differs from the products one by one by no more
  // than the rounding errors that those gather, n 2^-53 of the value.
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> nearOne(0.96, 1.04);
  for (int trial = 0; trial < 200; ++trial) {
    const double base = trial % 2 == 0 ? nearOne(random) : -nearOne(random);
    const auto n = static_cast<std::int32_t>(12289 + random() % 65536);
    double expected = 0;
    try {
      expected = PlainIntPower(n, base);
    } catch (const FloatOverflow&) {
      EXPECT_THROW(IntPower(n, base), FloatOverflow) << "IntPower(" << n << ", " << base << ")";
      continue;
    }
    if (std::fabs(expected) < std::numeric_limits<double>::min()) continue;  // denormals: at rest, below
    EXPECT_LE(std::fabs(IntPower(n, base) - expected), n * 0x1p-53 * std::fabs(expected))
        << "IntPower(" << n << ", " << base << ")";
  }
  // A base this close to 1 never settles: the rest is exp(k ln |x|),
  // within the rounding errors that 2^31 products would have gathered.
  constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
  const double x = 1 - 1e-7;
  const auto power = static_cast<double>(std::exp(kLargest * std::log1p(static_cast<long double>(-1e-7))));
  EXPECT_NEAR(IntPower(kLargest, x) / power, 1, 1e-6);
  EXPECT_NEAR(IntPower(kLargest, -x) / -power, 1, 1e-6);
  EXPECT_NEAR(IntPower(kLargest - 1, -x) / power, 1, 1e-6);
  EXPECT_NEAR(IntPower(-kLargest, x) * power, 1, 1e-6);

  // 0.9993 is still moving after 2^20 products and comes to rest on a
  // denormal a little later; the closed form holds it there too.
  const double rest = PlainIntPower(1'200'000, 0.9993);
  ASSERT_NE(PlainIntPower(1 << 20, 0.9993), PlainIntPower((1 << 20) + 1, 0.9993));
  ASSERT_EQ(rest, PlainIntPower(1'200'001, 0.9993));
  ASSERT_GT(rest, 0);
  EXPECT_EQ(IntPower(kLargest, 0.9993), rest);
  EXPECT_EQ(IntPower(kLargest, -0.9993), -rest);
  EXPECT_THROW(IntPower(-kLargest, 0.9993), FloatOverflow);  // 1 / rest
  // So does a whole exponent beyond the 32-bit range.
  FormulaVars vars;
  std::string error;
  EXPECT_EQ(EvaluateFormula("0.9993^4294967296", error, vars), rest);
  EXPECT_EQ(EvaluateFormula("(-0.9993)^4294967297", error, vars), -rest);
  EXPECT_THROW(EvaluateFormula("0.9993^(-4294967296)", error, vars), FloatOverflow);
}

TEST(IntPower, ZeroAndNegativeExponents) {
  EXPECT_EQ(IntPower(0, 0), 1);
  EXPECT_EQ(IntPower(0, -5), 1);
  EXPECT_EQ(IntPower(-2, -2), 0.25);
  EXPECT_EQ(IntPower(3, -2), -8);
  EXPECT_THROW(IntPower(-1, 0), FloatDivideByZero);
}

// Each factorial is the 64-bit real nearest to the exact product: no
// neighbour of it lies nearer, and of two as near the even one is taken.
TEST(Factorial, IsTheExactProductRoundedOnce) {
  using boost::multiprecision::cpp_rational;
  cpp_rational exact = 1;
  for (int n = 0; n <= 170; ++n) {
    if (n > 1) exact *= n;
    const double value = Factorial(n);
    const cpp_rational error = abs(cpp_rational(value) - exact);
    for (const double neighbour : {std::nextafter(value, 0.0), std::nextafter(value, HUGE_VAL)}) {
      const cpp_rational other = abs(cpp_rational(neighbour) - exact);
      EXPECT_TRUE(error < other || (error == other && std::fmod(std::ldexp(std::frexp(value, nullptr), 53), 2) == 0))
          << "n = " << n;
    }
  }
}

}  // namespace
}  // namespace aprox
