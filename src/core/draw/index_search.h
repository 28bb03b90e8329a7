// Binary search over a range of integer indices, for predicates that turn
// from false to true once along the range.
#pragma once

#include <cstdint>

namespace aprox {

// The smallest i in [lo, hi] with holds(i), or hi + 1 when there is none.
// holds must be false up to some index and true from there on.
template <typename Predicate>
std::int64_t FirstIndexWhere(std::int64_t lo, std::int64_t hi, Predicate holds) {
  while (lo <= hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (holds(mid)) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

}  // namespace aprox
