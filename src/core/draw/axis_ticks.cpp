#include "draw/axis_ticks.h"

#include "base/arith_fault.h"
#include "base/real.h"
#include "draw/index_search.h"

namespace aprox {

AxisTicks ComputeAxisTicks(double a1, double a2) {
  AxisTicks ticks;
  double unit = 1e30;
  std::int32_t exponent = 30;
  const Ext range = static_cast<Ext>(a2) - static_cast<Ext>(a1);
  while (Quotient(range, unit) < 3) {
    unit = ToReal64(static_cast<Ext>(unit) / 10);
    --exponent;
  }
  ticks.unit = unit;
  ticks.exponent = exponent;

  const auto times_unit = [unit](std::int64_t i) { return static_cast<Ext>(i) * static_cast<Ext>(unit); };
  const Ext start = a1;
  const Ext end = a2;

  if (a1 >= 0) {
    ticks.first = FirstIndexWhere(1, kMaxTickIndex, [&](std::int64_t i) { return times_unit(i + 1) > start; });
    if (ticks.first > kMaxTickIndex) return ticks;  // no tick within the index range
  } else {
    // The largest i <= -1 with (i - 1) * unit < a1; below -kMaxTickIndex the
    // ticks are dropped and the first drawn is -kMaxTickIndex.
    const std::int64_t above =
        FirstIndexWhere(-kMaxTickIndex, -1, [&](std::int64_t i) { return !(times_unit(i - 1) < start); });
    ticks.first = above > -kMaxTickIndex ? above - 1 : -kMaxTickIndex;
  }
  const std::int64_t past_end =
      FirstIndexWhere(ticks.first, kMaxTickIndex, [&](std::int64_t j) { return times_unit(j + 1) > end; });
  ticks.last = past_end > ticks.first ? past_end - 1 : ticks.first;
  return ticks;
}

}  // namespace aprox
