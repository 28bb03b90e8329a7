#include "formula/evaluate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <new>
#include <numbers>
#include <optional>

#include <boost/multiprecision/cpp_int.hpp>

#include "base/arith_fault.h"
#include "base/ext_math.h"
#include "formula/compile.h"

namespace aprox {
namespace {

// The extended real nearest to 10^-15: it lies below the 64-bit real nearest
// to 10^-15, so an operand typed as 1E-15 passes every test against it.
constexpr Ext kThreshold = 1e-15L;

constexpr double kHalfPi = std::numbers::pi / 2;  // 1.5707963267948966
constexpr double kPi = std::numbers::pi;          // 3.141592653589793
constexpr Ext kHalfPiExt = Ext(std::numbers::pi_v<long double>) / 2;

bool IsWhole(double value) { return std::trunc(value) == value; }

double Fail(std::string& error, EvaluationError failure) {
  error = TextOf(failure);
  return 0;
}

// Overflow is certain within count products of x when even the smallest value
// the rounded products can take, (|x| (1 - 2^-52))^count, exceeds the largest
// 64-bit real; the margin covers the error of the logarithm.
bool OverflowIsCertain(std::uint32_t count, double x) {
  constexpr std::uint32_t kWorthChecking = 1024;
  if (count < kWorthChecking) return false;
  const Ext lowest = Abs(static_cast<Ext>(x)) * (1 - 0x1p-51L);
  if (lowest <= 1) return false;
  const Ext largest = std::numeric_limits<double>::max();
  return static_cast<Ext>(count) * Ln(lowest) > Ln(largest) + 1;
}

// The largest 64-bit real d, 0 or a denormal, that the product d * a (for
// 0 < a < 1) rounds back to d: where products of a one by one come to rest.
// For a >= 1/2 it lies next to (1/2) / (1 - a) times the smallest denormal.
double LowestKept(double a) {
  constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
  if (a < 0.5) return 0;
  double m = std::min(std::floor(0.5 / (1 - a)) + 2, 0x1p52 - 1);
  while (m > 0 && ToReal64(static_cast<Ext>(m * kSmallest) * a) != m * kSmallest) --m;
  return m * kSmallest;
}

// r x^k, for a whole k >= 1, in closed form: exp(k ln |x|) in the extended
// format with the sign of x^k. For |x| < 1 it is held at LowestKept(|x|),
// where the products one by one would have come to rest. A base this far
// from settling (within about 0.06 of 1 or -1) comes to rest on the same
// value whatever way it went: there it steps down by one denormal at a time.
double LongProduct(double r, double x, double k) {
  if (r == 0 || x == 0) return 0;
  const bool odd = k < 0x1p53 && (static_cast<std::int64_t>(k) & 1) != 0;
  const bool negative = (r < 0) != (x < 0 && odd);
  const Ext a = Abs(static_cast<Ext>(x));
  Ext magnitude = Abs(static_cast<Ext>(r)) * Exp(static_cast<Ext>(k) * Ln(a));
  if (a < 1) magnitude = std::max(magnitude, static_cast<Ext>(LowestKept(std::fabs(x))));
  return ToReal64(negative ? -magnitude : magnitude);
}

// A whole exponent beyond the 32-bit range, which IntPower cannot take: the
// same product x^|n| in closed form, and its reciprocal for n < 0. As with
// the repeated product, a product beyond the range of a 64-bit real
// overflows whatever the sign of n, |x| = 1 gives exactly 1 or -1, and a
// product that comes to rest at 0 is, for n < 0, a division by zero.
double WholePowerBeyond32Bits(double n, double x) {
  double r = LongProduct(1, x, std::fabs(n));
  if (n < 0) r = ToReal64(Quotient(1, r));
  return r;
}

// base ^ exponent; the first rule that applies decides:
//   |base| below the threshold and exponent < 0  -> error
//   whole exponent                               -> IntPower, a base of either sign
//   base above the threshold                     -> exp(exponent ln base)
//   otherwise                                    -> error
bool Power(double base, double exponent, double& result) {
  if (std::fabs(base) < kThreshold && exponent < 0) return false;
  if (IsWhole(exponent)) {
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    result = exponent >= kLowest && exponent <= kHighest ? IntPower(static_cast<std::int32_t>(exponent), base)
                                                         : WholePowerBeyond32Bits(exponent, base);
    return true;
  }
  if (base > kThreshold) {
    result = ToReal64(Exp(static_cast<Ext>(exponent) * Ln(static_cast<Ext>(base))));
    return true;
  }
  return false;
}

// A two-operand operator: the right operand was on top of the stack.
std::optional<EvaluationError> ApplyOperator(std::uint8_t kind, double left, double right, double& result) {
  switch (kind) {
    case '+': result = ToReal64(static_cast<Ext>(left) + right); break;
    case '-': result = ToReal64(static_cast<Ext>(left) - right); break;
    case '*': result = ToReal64(static_cast<Ext>(left) * right); break;
    case '/':
      if (Abs(static_cast<Ext>(right)) < kThreshold) return EvaluationError::DivisionByZero;
      result = ToReal64(Quotient(left, right));
      break;
    default:  // '^'
      if (!Power(left, right, result)) return EvaluationError::BadPowerBase;
      break;
  }
  return std::nullopt;
}

// A function or the unary minus, replacing x by its result. Each check is
// made before anything is computed; intermediates keep the extended format.
std::optional<EvaluationError> ApplyFunction(std::uint8_t op, double& x) {
  const Ext wide = x;
  switch (op) {
    case opNeg: x = -x; break;
    case opSin: x = ToReal64(Sin(wide)); break;
    case opCos: x = ToReal64(Cos(wide)); break;
    case opExp: x = ToReal64(Exp(wide)); break;
    case opLn:
      if (wide <= kThreshold) return EvaluationError::BadLogArgument;
      x = ToReal64(Ln(wide));
      break;
    case opArctan: x = ToReal64(Atan(wide)); break;
    case opTan: {
      const Ext cosine = Cos(wide);
      if (Abs(cosine) <= kThreshold) return EvaluationError::UndefinedTangent;
      x = ToReal64(Sin(wide) / cosine);
      break;
    }
    case opSqr: x = ToReal64(wide * wide); break;
    case opSqrt:
      if (x < 0) return EvaluationError::NegativeRoot;
      x = ToReal64(Sqrt(wide));
      break;
    case opAbs: x = std::fabs(x); break;
    case opArcsin:
      if (std::fabs(x) > 1) return EvaluationError::BadArcsinArgument;
      if (x == 1 || x == -1) {
        x = x < 0 ? -kHalfPi : kHalfPi;
      } else {
        x = ToReal64(Atan(wide / Sqrt(1 - wide * wide)));
      }
      break;
    case opArccos:
      if (std::fabs(x) > 1) return EvaluationError::BadArccosArgument;
      if (x == 1) {
        x = 0;
      } else if (x == -1) {
        x = kPi;
      } else {
        x = ToReal64(kHalfPiExt - Atan(wide / Sqrt(1 - wide * wide)));
      }
      break;
    default:  // opFact
      if (x < 0 || !IsWhole(x)) return EvaluationError::BadFactorialArgument;
      x = Factorial(x);
      break;
  }
  return std::nullopt;
}

// The value an item of Arity::Value pushes.
double ValueOf(const TPostfixItem& item, const FormulaVars& vars) {
  switch (item.Kind) {
    case 'X': return vars.VarX;
    case 'Y': return vars.VarY;
    case 'T': return vars.VarT;
    case 'R': return vars.VarR;
    case 'S': return vars.VarS;
    case 'K': return vars.VarK;
    case 'N': return vars.VarN;
    default: return item.Value;  // a number, or Z
  }
}

// Runs the program on a stack of 64-bit reals. An operator or function that
// finds too few values, an end with no value or with more than one, and a
// kind no compiler emits are "Chybný výraz". A program without an end marker
// ends after its last item. The first failure ends the run.
double Run(const TPostfixProgram& program, std::string& error, const FormulaVars& vars) {
  std::array<double, kProgramSize> stack;
  std::size_t depth = 0;
  for (std::size_t index = 0; index < program.size() && program[index].Kind != kEndItem; ++index) {
    const TPostfixItem& item = program[index];
    std::optional<EvaluationError> failure;
    switch (ArityOf(item.Kind)) {
      case Arity::Value: stack[depth++] = ValueOf(item, vars); break;
      case Arity::TwoOperands:
        if (depth < 2) return Fail(error, EvaluationError::BadExpression);
        --depth;
        failure = ApplyOperator(item.Kind, stack[depth - 1], stack[depth], stack[depth - 1]);
        break;
      case Arity::OneOperand:
        if (depth < 1) return Fail(error, EvaluationError::BadExpression);
        failure = ApplyFunction(item.Kind, stack[depth - 1]);
        break;
      case Arity::Foreign: return Fail(error, EvaluationError::BadExpression);
    }
    if (failure) return Fail(error, *failure);
  }
  if (depth == 0) return Fail(error, EvaluationError::BadExpression);
  if (depth > 1) error = TextOf(EvaluationError::BadExpression);
  return stack[depth - 1];
}

}  // namespace

double EvaluatePostfix(TPostfixProgram program, std::string& error, const FormulaVars& vars) {
  if (error == kBadExpression || error == kBadNumber) return 0;
  error.clear();
  return Run(program, error, vars);
}

double EvaluateFormula(std::string_view text, std::string& error, const FormulaVars& vars) {
  // The compiler writes its items and one end marker from index 0 on, and
  // nothing reads past that marker: the rest of the program is left
  // uninitialised rather than filled with 4 KiB of end markers on every call.
  alignas(TPostfixProgram) std::byte storage[sizeof(TPostfixProgram)];
  TPostfixProgram& program = *std::launder(reinterpret_cast<TPostfixProgram*>(storage));
  const CompileResult compiled = CompileInto(text, program);
  if (compiled != CompileResult::Compiled) {
    error = CompileErrorText(compiled);
    return 0;
  }
  error.clear();
  return Run(program, error, vars);
}

// The products that IntPower takes one by one at most. A formula holds at
// most 64 powers, each evaluated for 201 samples: 12288 products each keep
// one press of "Konstrukce" under a second however the formula is written.
constexpr std::uint32_t kProductsOneByOne = 12288;

// r = 1, then |n| times r = r * x rounded to a 64-bit real; 1 / r for n < 0.
// Taken one by one, 2^31 products would stall the caller for many seconds:
// - the products stop early, with the same result, once r can no longer
//   change but by its sign (a fixed point such as 0, 1 or a denormal that the
//   rounding keeps, or r, -r, r, ... for x = -1);
// - an overflow that is certain to come is raised at once;
// - the rest of a product that has not settled after 12288 products (a base
//   within about 0.06 of 1 or -1) is taken in closed form (LongProduct),
//   within a unit in the last place of r x^k. A value that comes to rest is
//   the same; any other differs from the products one by one only by the
//   rounding errors those would have gathered, at most k 2^-53 of the value
//   for k more products.
double IntPower(std::int32_t n, double x) {
  const std::uint32_t count = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  if (OverflowIsCertain(count, x)) throw FloatOverflow();
  double r = 1;
  std::uint32_t done = 0;
  bool settled = false;
  while (done < count && done < kProductsOneByOne && !settled) {
    ++done;
    const double next = ToReal64(static_cast<Ext>(r) * x);
    if (next == r && std::signbit(next) == std::signbit(r)) {
      settled = true;
    } else if (next == -r) {
      r = (count - done) % 2 == 0 ? next : -next;
      settled = true;
    } else {
      r = next;
    }
  }
  if (!settled && done < count) r = LongProduct(r, x, count - done);
  if (n < 0) r = ToReal64(Quotient(1, r));
  return r;
}

// The product is exact in whole numbers of any length; its leading 53 bits
// are rounded by the bits below them.
double Factorial(double n) {
  if (n > kLargestFactorial) throw FloatOverflow();
  using boost::multiprecision::cpp_int;
  cpp_int product = 1;
  for (std::int32_t k = 2; k <= n; ++k) product *= k;
  constexpr unsigned kSignificandBits = std::numeric_limits<double>::digits;
  const unsigned bits = boost::multiprecision::msb(product) + 1;
  if (bits <= kSignificandBits) return product.convert_to<double>();
  const unsigned dropped = bits - kSignificandBits;
  cpp_int leading = product >> dropped;
  const cpp_int rest = product - (leading << dropped);
  const cpp_int half = cpp_int(1) << (dropped - 1);
  if (rest > half || (rest == half && boost::multiprecision::bit_test(leading, 0))) ++leading;
  // leading has at most 54 bits, each held exactly.
  return std::ldexp(leading.convert_to<double>(), static_cast<int>(dropped));
}

}  // namespace aprox
