// Whole numbers of 128 bits for the software extended real: the compiler's
// unsigned __int128, and the full 64 by 64 bit product and the 128 by 64 bit
// division built from 32-bit halves where the target has no such
// instructions.
#pragma once

#include <bit>
#include <cstdint>

namespace aprox::soft_ext {

__extension__ typedef unsigned __int128 U128;

constexpr int LeadingZeros(U128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
}

// The full product of two 64-bit numbers as its high and low halves, from
// four 32-bit products.
struct Product {
  std::uint64_t high;
  std::uint64_t low;
};
constexpr Product MultiplyInHalves(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a1 = a >> 32, a0 = a & 0xFFFFFFFF;
  const std::uint64_t b1 = b >> 32, b0 = b & 0xFFFFFFFF;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFF)};
}

// high:low divided by a divisor with its leading bit set, high below the
// divisor so that the quotient fits 64 bits: long division in two 32-bit
// digits, each estimated from the divisor's high digit and corrected.
struct Division {
  std::uint64_t quotient;
  std::uint64_t remainder;
};
constexpr Division DivideInHalves(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const std::uint64_t d1 = divisor >> 32, d0 = divisor & 0xFFFFFFFF;
  const std::uint64_t n1 = low >> 32, n0 = low & 0xFFFFFFFF;
  std::uint64_t q1 = high / d1;
  std::uint64_t rest = high - q1 * d1;
  while (q1 >= kBase || q1 * d0 > ((rest << 32) | n1)) {
    --q1;
    rest += d1;
    if (rest >= kBase) break;
  }
  const std::uint64_t middle = (high << 32) + n1 - q1 * divisor;
  std::uint64_t q0 = middle / d1;
  rest = middle - q0 * d1;
  while (q0 >= kBase || q0 * d0 > ((rest << 32) | n0)) {
    --q0;
    rest += d1;
    if (rest >= kBase) break;
  }
  return {(q1 << 32) + q0, (middle << 32) + n0 - q0 * divisor};
}

// Where the processor multiplies 64 by 64 bits into 128 and divides 128 by
// 64, the compiler's wide arithmetic does it; elsewhere (WebAssembly) it
// would call general 128-bit routines, and the halves do less.
#if defined(__x86_64__) || defined(__aarch64__)
constexpr Product Multiply64(std::uint64_t a, std::uint64_t b) {
  const U128 p = U128{a} * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}
constexpr Division Divide128By64(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  const U128 dividend = (U128{high} << 64) | low;
  return {static_cast<std::uint64_t>(dividend / divisor), static_cast<std::uint64_t>(dividend % divisor)};
}
#else
constexpr Product Multiply64(std::uint64_t a, std::uint64_t b) { return MultiplyInHalves(a, b); }
constexpr Division Divide128By64(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  return DivideInHalves(high, low, divisor);
}
#endif

}  // namespace aprox::soft_ext
