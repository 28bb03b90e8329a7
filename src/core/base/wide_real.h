#pragma once

#include "base/soft_ext.h"
#include "base/uint128.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace aprox::soft_ext {

// A real with a 128-bit significand for the functions' intermediates:
// significand * 2^exponent, the significand's leading bit at 127, or 0 for
// zero. Every operation truncates; the errors stay some sixty bits below the
// last place of the extended result.
struct Wide {
  bool negative = false;
  int exponent = 0;
  U128 significand = 0;
};

constexpr Wide Normalised(bool negative, int exponent, U128 significand) {
  if (significand == 0) return {};
  const int shift = soft_ext::LeadingZeros(significand);
  return {negative, exponent - shift, significand << shift};
}

constexpr U128 Join(std::uint64_t high, std::uint64_t low) { return (U128{high} << 64) | low; }

constexpr Wide kOne{false, -127, U128{1} << 127};
constexpr Wide kTwo{false, -126, U128{1} << 127};
// pi/2, pi/6, ln 2, sqrt 2 and sqrt 3 to 128 bits.
constexpr Wide kHalfPi{false, -127, Join(0xC90FDAA22168C234, 0xC4C6628B80DC1CD1)};
constexpr Wide kSixthPi{false, -128, Join(0x860A91C16B9B2C23, 0x2DD99707AB3D688B)};
constexpr Wide kLn2{false, -128, Join(0xB17217F7D1CF79AB, 0xC9E3B39803F2F6AF)};
constexpr Wide kSqrt2{false, -127, Join(0xB504F333F9DE6484, 0x597D89B3754ABE9F)};
constexpr Wide kSqrt3{false, -127, Join(0xDDB3D742C265539D, 0x92BA16B83C5C1DC4)};

inline Wide FromExt(SoftExt x) { return Normalised(x.Negative(), x.LowExponent(), x.Significand()); }

inline Wide FromWhole(std::int64_t n) {
  return Normalised(n < 0, 0, n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n));
}

inline SoftExt ToExt(Wide w) {
  return w.significand == 0 ? SoftExt::Zero(w.negative) : SoftExt::Round(w.negative, w.exponent, w.significand);
}

// Near enough for choosing a way of computing, never for a result.
inline double Approximate(Wide w) {
  const double magnitude =
      std::ldexp(static_cast<double>(static_cast<std::uint64_t>(w.significand >> 64)), w.exponent + 64);
  return w.negative ? -magnitude : magnitude;
}

inline Wide Negated(Wide a) {
  a.negative = !a.negative;
  return a;
}

inline Wide Scaled(Wide a, int power_of_two) {
  if (a.significand != 0) a.exponent += power_of_two;
  return a;
}

// The high half of the 256-bit product.
inline U128 HighProduct(U128 a, U128 b) {
  const soft_ext::Product p00 = soft_ext::Multiply64(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
  const soft_ext::Product p01 =
      soft_ext::Multiply64(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b >> 64));
  const soft_ext::Product p10 =
      soft_ext::Multiply64(static_cast<std::uint64_t>(a >> 64), static_cast<std::uint64_t>(b));
  const soft_ext::Product p11 =
      soft_ext::Multiply64(static_cast<std::uint64_t>(a >> 64), static_cast<std::uint64_t>(b >> 64));
  const U128 middle = U128{p00.high} + p01.low + p10.low;
  return Join(p11.high, p11.low) + p01.high + p10.high + (middle >> 64);
}

inline Wide operator*(Wide a, Wide b) {
  if (a.significand == 0 || b.significand == 0) return {};
  return Normalised(a.negative != b.negative, a.exponent + b.exponent + 128, HighProduct(a.significand, b.significand));
}

inline Wide operator+(Wide a, Wide b) {
  if (b.significand == 0) return a;
  if (a.significand == 0) return b;
  if (a.exponent < b.exponent) std::swap(a, b);
  const int distance = a.exponent - b.exponent;
  if (distance >= 127) return a;
  // One bit of room for a carry.
  const U128 big = a.significand >> 1;
  const U128 small = (b.significand >> 1) >> distance;
  const int exponent = a.exponent + 1;
  if (a.negative == b.negative) return Normalised(a.negative, exponent, big + small);
  if (big >= small) return Normalised(a.negative, exponent, big - small);
  return Normalised(b.negative, exponent, small - big);
}

inline Wide operator-(Wide a, Wide b) { return a + Negated(b); }

// a / n for a whole n from 1 to 2^32 - 1.
// Long division in 32-bit digits, each step a 64-bit division: the quotient
// keeps at least 95 bits, and the remainder shifted to fill the rest stays
// within 64 bits.
inline Wide DividedBy(Wide a, std::uint32_t n) {
  if (a.significand == 0) return a;
  U128 quotient = 0;
  std::uint64_t remainder = 0;
  for (int digit = 3; digit >= 0; --digit) {
    const std::uint64_t part = (remainder << 32) | static_cast<std::uint32_t>(a.significand >> (32 * digit));
    quotient = (quotient << 32) | (part / n);
    remainder = part % n;
  }
  const int shift = soft_ext::LeadingZeros(quotient);
  return {a.negative, a.exponent - shift, (quotient << shift) | ((remainder << shift) / n)};
}

// a / b, b nonzero: a times the reciprocal of b's significand, found by
// Newton's iteration y = y (2 - f y) from a 64-bit real's estimate; each
// step doubles the correct bits.
inline Wide operator/(Wide a, Wide b) {
  const Wide f{false, -128, b.significand};  // in [1/2, 1)
  const double estimate = 1 / std::ldexp(static_cast<double>(static_cast<std::uint64_t>(b.significand >> 64)), -64);
  Wide y = Normalised(false, -62, static_cast<std::uint64_t>(std::ldexp(estimate, 62)));
  for (int step = 0; step < 3; ++step) y = y * (kTwo - f * y);
  Wide q = a * y;
  q.negative = a.negative != b.negative;
  return Scaled(q, -(b.exponent + 128));
}

// True once a term of a series no longer reaches the sum's 130th bit.
inline bool Negligible(Wide term, Wide sum) { return term.significand == 0 || term.exponent < sum.exponent - 130; }

}  // namespace aprox::soft_ext
