// The tick unit and tick indices of an axis over the range a1 to a2.
#pragma once

#include <cstdint>

namespace aprox {

// Tick indices are limited to this magnitude, so that a label has at most
// 20 characters; ticks of larger indices are not drawn.
inline constexpr std::int64_t kMaxTickIndex = 1'000'000'000'000'000'000;

struct AxisTicks {
  double unit = 0;            // the tick spacing
  std::int32_t exponent = 0;  // the power of ten that unit stands for
  std::int64_t first = 0;     // the ticks drawn are first..last;
  std::int64_t last = -1;     // first > last when none is
};

// The unit search: unit starts at 1e30 and is divided by 10 (each quotient
// rounded to a 64-bit real) while the range holds fewer than three units.
// A range with a2 < a1 divides by the unit once it has shrunk to zero and
// raises FloatDivideByZero; a2 = a1 raises FloatInvalidOperation.
//
// The first tick is the first index reached by stepping from zero: for
// a1 >= 0 the smallest i >= 1 with (i + 1) * unit > a1, otherwise the largest
// i <= -1 with (i - 1) * unit < a1. The last is the largest i with
// (i + 1) * unit <= a2, but never before the first. The products are
// compared in extended precision; no stepping happens, so a range far from
// zero or very wide costs no more than any other. Indices are clamped to
// +-kMaxTickIndex.
AxisTicks ComputeAxisTicks(double a1, double a2);

}  // namespace aprox
