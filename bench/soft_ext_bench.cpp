// The software extended real beside the x87's long double: each operation
// and function over the same operands, so that their times compare directly.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>

#include "base/soft_ext.h"
#include "base/soft_ext_math.h"

namespace {

constexpr std::size_t kCount = 1024;

template <class T>
std::array<T, kCount> Operands(double low, double high) {
  // The fixed seed gives the same sequence on every call, so the hardware and the software type
  // work on equal operands, and runs can be compared with each other.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> uniform(low, high);
  std::array<T, kCount> values;
  // Drawn as double and only then converted, so that both types start from the same 64-bit value.
  for (T& v : values) v = T(uniform(random));
  return values;
}

template <class T, class Operation>
void Binary(benchmark::State& state, Operation operation) {
  const auto a = Operands<T>(-100, 100);
  // The second operand starts at 0.5, which keeps zero out of the divisions.
  const auto b = Operands<T>(0.5, 200);
  for (auto _ : state) {
    // Each result goes through DoNotOptimize; otherwise the compiler could drop operations whose
    // results nobody reads.
    for (std::size_t i = 0; i < kCount; ++i) benchmark::DoNotOptimize(operation(a[i], b[i]));
  }
  // One iteration covers all 1024 operands, so the reported time is for 1024 operations, while the
  // items per second count single ones.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}

template <class T, class Function>
void Unary(benchmark::State& state, Function function, double low, double high) {
  const auto a = Operands<T>(low, high);
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) benchmark::DoNotOptimize(function(a[i]));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}

using aprox::SoftExt;
using Hard = long double;

// An operator cannot be passed as an argument, so the macro pastes it into a lambda for each type.
// The last BENCHMARK has no semicolon; the line that uses the macro supplies it.
#define APROX_BINARY(name, op)                                       \
  void BM_Hard##name(benchmark::State& s) {                          \
    Binary<Hard>(s, [](Hard x, Hard y) { return x op y; });          \
  }                                                                  \
  void BM_Soft##name(benchmark::State& s) {                          \
    Binary<SoftExt>(s, [](SoftExt x, SoftExt y) { return x op y; }); \
  }                                                                  \
  BENCHMARK(BM_Hard##name);                                          \
  BENCHMARK(BM_Soft##name)

APROX_BINARY(Add, +);
APROX_BINARY(Multiply, *);
APROX_BINARY(Divide, /);
APROX_BINARY(Less, <);

// The function names are pasted as text before (x). That lets a cast stand in for a function, and
// lets the argument's type choose the long double overload of std::sqrt and the others.
#define APROX_UNARY(name, hard, soft, low, high)          \
  void BM_Hard##name(benchmark::State& s) {               \
    Unary<Hard>(                                          \
        s, [](Hard x) { return hard(x); }, low, high);    \
  }                                                       \
  void BM_Soft##name(benchmark::State& s) {               \
    Unary<SoftExt>(                                       \
        s, [](SoftExt x) { return soft(x); }, low, high); \
  }                                                       \
  BENCHMARK(BM_Hard##name);                               \
  BENCHMARK(BM_Soft##name)

APROX_UNARY(ToDouble, static_cast<double>, static_cast<double>, -1e10, 1e10);
// The range starts at 0, as a negative operand has no real root.
APROX_UNARY(Sqrt, std::sqrt, aprox::SoftSqrt, 0, 1e6);
APROX_UNARY(Sin, std::sin, aprox::SoftSin, -10, 10);
APROX_UNARY(Cos, std::cos, aprox::SoftCos, -10, 10);
APROX_UNARY(Atan, std::atan, aprox::SoftAtan, -10, 10);
APROX_UNARY(Exp, std::exp, aprox::SoftExp, -50, 50);
// The lower end stays above 0, where the logarithm is defined.
APROX_UNARY(Ln, std::log, aprox::SoftLn, 1e-5, 1e5);

}  // namespace

BENCHMARK_MAIN();
