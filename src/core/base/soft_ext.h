// The 80-bit extended real computed in software, for targets whose long
// double is not that format: a sign, a 15-bit exponent and a 64-bit
// significand with its leading bit explicit, as the x87 stores it. Every
// operation rounds to nearest, ties to even, once, as the x87 does at its
// 64-bit precision: with gradual underflow to denormals, an infinity beyond
// the largest value and NaN for an invalid operation, and the same results
// bit for bit.
#pragma once

#include "base/uint128.h"

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <type_traits>
#include <utility>

namespace aprox {

namespace soft_ext {
inline constexpr int kBias = 16383;
inline constexpr std::uint16_t kMaxExponent = 0x7FFF;
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// The exponent of the lowest bit of a denormal significand.
inline constexpr int kDenormalExponent = 1 - kBias - 63;

// std::bit_cast, which not every target's library has yet.
template <class To, class From>
constexpr To BitCast(const From& from) {
  return __builtin_bit_cast(To, from);
}

}  // namespace soft_ext

class SoftExt {
 public:
  constexpr SoftExt() = default;

  // Exact from any integer of up to 64 bits and from a 64-bit real.
  template <std::integral I>
  constexpr SoftExt(I value) {  // NOLINT: converts implicitly, as a built-in real does
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude == 0) {
      *this = Zero(negative);
      return;
    }
    // 64 bits always fit: no rounding.
    const int shift = std::countl_zero(magnitude);
    *this = FromBits(static_cast<std::uint16_t>((soft_ext::kBias + 63 - shift) | (negative ? soft_ext::kSignBit : 0)),
                     magnitude << shift);
  }
  constexpr SoftExt(double value) { *this = FromDouble(value); }           // NOLINT
  constexpr SoftExt(float value) : SoftExt(static_cast<double>(value)) {}  // NOLINT

  // From the compiler's long double, for constants written as literals:
  // exact where long double is the x87 format, rounded to nearest where it
  // is wider.
  constexpr SoftExt(long double value) { *this = FromLongDouble(value); }  // NOLINT

  static constexpr SoftExt FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
    SoftExt r;
    r.sign_exponent_ = sign_exponent;
    r.significand_ = significand;
    return r;
  }
  constexpr std::uint16_t SignExponent() const { return sign_exponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }

  static constexpr SoftExt Infinity(bool negative = false) {
    return FromBits(static_cast<std::uint16_t>(soft_ext::kMaxExponent | (negative ? soft_ext::kSignBit : 0)),
                    soft_ext::kTopBit);
  }
  // The x87's default NaN, the result of every invalid operation.
  static constexpr SoftExt DefaultNan() {
    return FromBits(soft_ext::kMaxExponent | soft_ext::kSignBit, soft_ext::kTopBit | soft_ext::kQuietBit);
  }
  static constexpr SoftExt Zero(bool negative) { return FromBits(negative ? soft_ext::kSignBit : 0, 0); }

  constexpr bool Negative() const { return (sign_exponent_ & soft_ext::kSignBit) != 0; }
  constexpr int BiasedExponent() const { return sign_exponent_ & soft_ext::kMaxExponent; }
  constexpr bool IsNan() const { return BiasedExponent() == soft_ext::kMaxExponent && (significand_ << 1) != 0; }
  constexpr bool IsInfinite() const { return BiasedExponent() == soft_ext::kMaxExponent && (significand_ << 1) == 0; }
  constexpr bool IsFinite() const { return BiasedExponent() != soft_ext::kMaxExponent; }
  constexpr bool IsZero() const { return significand_ == 0 && BiasedExponent() == 0; }
  // Finite, not zero and not denormal, with the leading bit set.
  constexpr bool IsNormal() const {
    return (significand_ >> 63) != 0 && BiasedExponent() != 0 && BiasedExponent() != soft_ext::kMaxExponent;
  }

  // The exponent of the significand's lowest bit: a finite value is
  // Significand() * 2^LowExponent().
  constexpr int LowExponent() const {
    const int e = BiasedExponent();
    return e == 0 ? soft_ext::kDenormalExponent : e - soft_ext::kBias - 63;
  }

  // (-1)^negative * significand * 2^exponent rounded to nearest, ties to
  // even: the one rounding of every operation. The lowest bit of the
  // significand may stand for any nonzero bits below it (a sticky bit), as
  // long as it lies at least two bits below the result's last place.
  static constexpr SoftExt Round(bool negative, int exponent, soft_ext::U128 significand) {
    if (significand == 0) return Zero(negative);
    const int zeros = soft_ext::LeadingZeros(significand);
    const int biased = exponent + 127 - zeros + soft_ext::kBias;
    if (biased < 1) return RoundTiny(negative, exponent, significand);
    const soft_ext::U128 top = significand << zeros;
    return RoundTop(negative, biased, static_cast<std::uint64_t>(top >> 64), static_cast<std::uint64_t>(top));
  }

  // Round for a significand high:low with its leading bit at 127 and a
  // biased exponent of at least 1 before rounding: low is all that is cut off.
  static constexpr SoftExt RoundTop(bool negative, int biased, std::uint64_t high, std::uint64_t low) {
    if (low > soft_ext::kTopBit || (low == soft_ext::kTopBit && (high & 1) != 0)) {
      if (++high == 0) {
        high = soft_ext::kTopBit;
        ++biased;
      }
    }
    if (biased >= soft_ext::kMaxExponent) return Infinity(negative);
    return FromBits(static_cast<std::uint16_t>(biased | (negative ? soft_ext::kSignBit : 0)), high);
  }

  // Round for a result below the normal range: to a multiple of the
  // denormals' lowest bit, which may carry into the smallest normal value.
  static constexpr SoftExt RoundTiny(bool negative, int exponent, soft_ext::U128 significand) {
    using soft_ext::U128;
    const int shift = soft_ext::kDenormalExponent - exponent;
    U128 kept;
    if (shift <= 0) {
      kept = significand << -shift;
    } else if (shift > 128) {
      kept = 0;
    } else if (shift == 128) {
      kept = significand > (U128{1} << 127) ? 1 : 0;
    } else {
      kept = significand >> shift;
      const U128 rest = significand & ((U128{1} << shift) - 1);
      const U128 half = U128{1} << (shift - 1);
      if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    }
    const int biased = (kept >> 63) != 0 ? 1 : 0;
    return FromBits(static_cast<std::uint16_t>(biased | (negative ? soft_ext::kSignBit : 0)),
                    static_cast<std::uint64_t>(kept));
  }

  [[gnu::always_inline]] explicit constexpr operator double() const { return ToDouble(); }
  explicit constexpr operator float() const { return static_cast<float>(ToDouble()); }
  explicit operator long double() const { return ToLongDouble(); }

  // Truncates toward zero, as the conversion of a built-in real does; the
  // value must lie within the integer's range.
  template <std::integral I>
  explicit constexpr operator I() const {
    if (!IsFinite() || IsZero()) return 0;
    const int e = LowExponent();
    std::uint64_t magnitude = 0;
    if (e >= 64 || e <= -64) {
      magnitude = 0;
    } else if (e >= 0) {
      magnitude = significand_ << e;
    } else {
      magnitude = significand_ >> -e;
    }
    return static_cast<I>(Negative() ? std::uint64_t{0} - magnitude : magnitude);
  }

  constexpr SoftExt operator-() const {
    return FromBits(static_cast<std::uint16_t>(sign_exponent_ ^ soft_ext::kSignBit), significand_);
  }
  constexpr SoftExt operator+() const { return *this; }

  friend constexpr SoftExt operator+(SoftExt a, SoftExt b) { return Add(a, b, false); }
  friend constexpr SoftExt operator-(SoftExt a, SoftExt b) { return Add(a, b, true); }
  [[gnu::always_inline]] friend constexpr SoftExt operator*(SoftExt a, SoftExt b) { return Multiply(a, b); }
  friend constexpr SoftExt operator/(SoftExt a, SoftExt b) { return Divide(a, b); }
  constexpr SoftExt& operator+=(SoftExt b) { return *this = *this + b; }
  constexpr SoftExt& operator-=(SoftExt b) { return *this = *this - b; }
  constexpr SoftExt& operator*=(SoftExt b) { return *this = *this * b; }
  constexpr SoftExt& operator/=(SoftExt b) { return *this = *this / b; }

  friend constexpr bool operator==(SoftExt a, SoftExt b) { return !a.IsNan() && !b.IsNan() && Order(a, b) == 0; }
  friend constexpr bool operator!=(SoftExt a, SoftExt b) { return !(a == b); }
  friend constexpr bool operator<(SoftExt a, SoftExt b) { return !a.IsNan() && !b.IsNan() && Order(a, b) < 0; }
  friend constexpr bool operator>(SoftExt a, SoftExt b) { return b < a; }
  friend constexpr bool operator<=(SoftExt a, SoftExt b) { return !a.IsNan() && !b.IsNan() && Order(a, b) <= 0; }
  friend constexpr bool operator>=(SoftExt a, SoftExt b) { return b <= a; }

  // Toward zero to a whole number.
  constexpr SoftExt Trunc() const {
    if (!IsFinite() || IsZero()) return *this;
    const int e = LowExponent();
    if (e >= 0) return *this;
    if (e <= -64) return Zero(Negative());
    return FromBits(sign_exponent_, significand_ & ~((std::uint64_t{1} << -e) - 1));
  }

 private:
  // The magnitude orders finite values and infinities by this exponent, then
  // by the significand; both zeros have 0.
  constexpr int KeyExponent() const { return significand_ == 0 ? 0 : BiasedExponent(); }
  // -1, 0 or 1 for a below, equal to or above b; neither is a NaN.
  static constexpr int Order(SoftExt a, SoftExt b) {
    const int ea = a.KeyExponent();
    const int eb = b.KeyExponent();
    if (a.significand_ == 0 && b.significand_ == 0) return 0;
    if (a.Negative() != b.Negative()) return a.Negative() ? -1 : 1;
    const int magnitude = ea != eb ? (ea < eb ? -1 : 1)
                                   : (a.significand_ < b.significand_ ? -1 : (a.significand_ > b.significand_ ? 1 : 0));
    return a.Negative() ? -magnitude : magnitude;
  }

  // A NaN operand passes on, made quiet: of two, the larger significand.
  static constexpr SoftExt PropagateNan(SoftExt a, SoftExt b) {
    SoftExt r = a;
    if (!a.IsNan() || (b.IsNan() && b.significand_ > a.significand_)) r = b;
    r.significand_ |= soft_ext::kQuietBit;
    return r;
  }

  static constexpr SoftExt Add(SoftExt a, SoftExt b, bool subtract) {
    const SoftExt addend = subtract ? -b : b;
    if (a.IsNormal() && addend.IsNormal()) return AddNormal(a, addend);
    return AddRest(a, b, subtract);
  }

  // Both normal. In 64-bit halves, where the sum needs at most one bit of
  // normalisation: all but a difference of values less than a factor of
  // four apart, and a result below the normal range, which take the general
  // path. (WebAssembly has no 128-bit shifts; they are library calls.)
  static constexpr SoftExt AddNormal(SoftExt a, SoftExt b) {
    using soft_ext::kTopBit;
    if (a.BiasedExponent() < b.BiasedExponent()) std::swap(a, b);
    const int distance = a.BiasedExponent() - b.BiasedExponent();
    const bool sameSign = a.Negative() == b.Negative();
    if (!sameSign && distance < 2) return AddFinite(a, b);
    // b's significand aligned to a's: high beside a's significand, low below
    // it, with the lowest bit of low standing for any bits further down (at
    // least 62 bits below the result's last place).
    const std::uint64_t s = b.significand_;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    if (distance == 0) {
      high = s;
    } else if (distance < 64) {
      high = s >> distance;
      low = s << (64 - distance);
    } else if (distance == 64) {
      low = s;
    } else if (distance < 128) {
      const int cut = distance - 64;
      low = (s >> cut) | ((s << (64 - cut)) != 0 ? 1 : 0);
    } else {
      low = 1;
    }
    int biased = a.BiasedExponent();
    std::uint64_t sumHigh = 0;
    std::uint64_t sumLow = 0;
    if (sameSign) {
      sumHigh = a.significand_ + high;
      sumLow = low;
      if (sumHigh < high) {  // a carry out: one bit to the right
        sumLow = (sumHigh << 63) | (sumLow >> 1) | (sumLow & 1);
        sumHigh = (sumHigh >> 1) | kTopBit;
        ++biased;
      }
    } else {
      sumLow = std::uint64_t{0} - low;
      sumHigh = a.significand_ - high - (low != 0 ? 1 : 0);
      if ((sumHigh >> 63) == 0) {  // high < 2^62 here: one bit to the left at most
        sumHigh = (sumHigh << 1) | (sumLow >> 63);
        sumLow <<= 1;
        if (--biased < 1) return AddFinite(a, b);
      }
    }
    return RoundTop(a.Negative(), biased, sumHigh, sumLow);
  }

  static constexpr SoftExt AddRest(SoftExt a, SoftExt b, bool subtract) {
    if (a.IsNan() || b.IsNan()) return PropagateNan(a, b);
    if (subtract) b = -b;
    if (a.IsInfinite()) return b.IsInfinite() && a.Negative() != b.Negative() ? DefaultNan() : a;
    if (b.IsInfinite()) return b;
    if (a.IsZero() && b.IsZero()) return Zero(a.Negative() && b.Negative());
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;
    return AddFinite(a, b);
  }

  // Both finite and nonzero.
  static constexpr SoftExt AddFinite(SoftExt a, SoftExt b) {
    using soft_ext::U128;
    if (a.LowExponent() < b.LowExponent()) std::swap(a, b);
    constexpr int kRoom = 62;
    const U128 big = U128{a.significand_} << kRoom;
    const int distance = a.LowExponent() - b.LowExponent();
    U128 small = U128{b.significand_} << kRoom;
    if (distance >= 127) {
      small = 1;
    } else if (distance > 0) {
      const bool sticky = (small & ((U128{1} << distance) - 1)) != 0;
      small = (small >> distance) | (sticky ? 1 : 0);
    }
    const int exponent = a.LowExponent() - kRoom;
    if (a.Negative() == b.Negative()) return Round(a.Negative(), exponent, big + small);
    if (big == small) return Zero(false);
    return big > small ? Round(a.Negative(), exponent, big - small) : Round(b.Negative(), exponent, small - big);
  }

  // Nearly every product (the evaluator's powers take them by the
  // thousand) is of two normal values with a normal product: that path is
  // inlined into the caller, where the operands stay in registers instead
  // of passing through memory as a structure does in a WebAssembly call.
  // Denormals, zeros, infinities, NaNs and a product below the normal range
  // take MultiplyRest.
  [[gnu::always_inline]] static constexpr SoftExt Multiply(SoftExt a, SoftExt b) {
    // Both normal: the product's leading bit is at 126 or 127.
    if (a.IsNormal() && b.IsNormal()) {
      const bool negative = a.Negative() != b.Negative();
      const soft_ext::Product p = soft_ext::Multiply64(a.significand_, b.significand_);
      int biased = a.BiasedExponent() + b.BiasedExponent() - soft_ext::kBias + 1;
      std::uint64_t high = p.high;
      std::uint64_t low = p.low;
      if ((high >> 63) == 0) {
        high = (high << 1) | (low >> 63);
        low <<= 1;
        --biased;
      }
      if (biased >= 1) return RoundTop(negative, biased, high, low);
    }
    return MultiplyRest(a, b);
  }

  [[gnu::noinline]] static constexpr SoftExt MultiplyRest(SoftExt a, SoftExt b) {
    if (a.IsNan() || b.IsNan()) return PropagateNan(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInfinite() || b.IsInfinite()) {
      return a.IsZero() || b.IsZero() ? DefaultNan() : Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) return Zero(negative);
    // Multiply64, not the wide type's product, which WebAssembly makes a
    // call to the general 128-bit routine.
    const soft_ext::Product p = soft_ext::Multiply64(a.significand_, b.significand_);
    return Round(negative, a.LowExponent() + b.LowExponent(), (soft_ext::U128{p.high} << 64) | p.low);
  }

  static constexpr SoftExt Divide(SoftExt a, SoftExt b) {
    if (a.IsNormal() && b.IsNormal()) return DivideFinite(a, b);
    return DivideRest(a, b);
  }

  static constexpr SoftExt DivideRest(SoftExt a, SoftExt b) {
    if (a.IsNan() || b.IsNan()) return PropagateNan(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInfinite()) return b.IsInfinite() ? DefaultNan() : Infinity(negative);
    if (b.IsInfinite()) return Zero(negative);
    if (b.IsZero()) return a.IsZero() ? DefaultNan() : Infinity(negative);
    if (a.IsZero()) return Zero(negative);
    return DivideFinite(a, b);
  }

  // Both finite and nonzero.
  static constexpr SoftExt DivideFinite(SoftExt a, SoftExt b) {
    using soft_ext::U128;
    const bool negative = a.Negative() != b.Negative();
    // Both significands normalised to a leading bit at 63, and one division
    // of 128 by 64 bits with a quotient of exactly 64 bits: the dividend's
    // leading bit goes to 126 when it is at least the divisor, else to 127.
    // Of the remainder only its relation to half the divisor counts: two
    // guard bits below the quotient tell above, at or below a half, or exact.
    const int shift_a = std::countl_zero(a.significand_);
    const int shift_b = std::countl_zero(b.significand_);
    const std::uint64_t divisor = b.significand_ << shift_b;
    const std::uint64_t top = a.significand_ << shift_a;
    const int wide = top >= divisor ? 63 : 64;
    const soft_ext::Division q =
        wide == 64 ? soft_ext::Divide128By64(top, 0, divisor) : soft_ext::Divide128By64(top >> 1, top << 63, divisor);
    const std::uint64_t quotient = q.quotient;
    const std::uint64_t remainder = q.remainder;
    // remainder < divisor < 2^64; its double against the divisor without overflow.
    const unsigned guard = remainder == 0                     ? 0
                           : remainder > divisor - remainder  ? 3
                           : remainder == divisor - remainder ? 2
                                                              : 1;
    const U128 significand = (U128{quotient} << 2) | guard;
    const int exponent = (a.LowExponent() - shift_a) - (b.LowExponent() - shift_b) - wide - 2;
    return Round(negative, exponent, significand);
  }

  static constexpr SoftExt FromDouble(double value) {
    const auto bits = soft_ext::BitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7FF) {
      if (fraction == 0) return Infinity(negative);
      return FromBits(static_cast<std::uint16_t>(soft_ext::kMaxExponent | (negative ? soft_ext::kSignBit : 0)),
                      soft_ext::kTopBit | soft_ext::kQuietBit | (fraction << 11));
    }
    const std::uint16_t sign = negative ? soft_ext::kSignBit : 0;
    if (field != 0) {  // every double fits: no rounding
      return FromBits(static_cast<std::uint16_t>((field - 1023 + soft_ext::kBias) | sign),
                      (fraction << 11) | soft_ext::kTopBit);
    }
    if (fraction == 0) return Zero(negative);
    const int shift = std::countl_zero(fraction);
    return FromBits(static_cast<std::uint16_t>((-1074 + 63 - shift + soft_ext::kBias) | sign), fraction << shift);
  }

  // A normal value within the normal range of a 64-bit real, as every
  // stored intermediate is: its significand cut to 53 bits and rounded to
  // nearest, ties to even, by the 11 bits cut off. A carry out of the 53
  // bits passes into the exponent field as it is added, which gives the
  // next power of two, or the infinity beyond the largest real. The rest
  // (denormal results, values beyond the range, zeros, NaNs) take
  // ToDoubleRest.
  [[gnu::always_inline]] constexpr double ToDouble() const {
    const int biased = BiasedExponent() - soft_ext::kBias + 1023;
    if ((significand_ >> 63) == 0 || biased < 1 || biased >= 0x7FF) return ToDoubleRest();
    const std::uint64_t rest = significand_ & 0x7FF;
    std::uint64_t kept = significand_ >> 11;
    if (rest > 0x400 || (rest == 0x400 && (kept & 1) != 0)) ++kept;
    const std::uint64_t sign = Negative() ? std::uint64_t{1} << 63 : 0;
    return soft_ext::BitCast<double>(sign | ((static_cast<std::uint64_t>(biased - 1) << 52) + kept));
  }

  [[gnu::noinline]] constexpr double ToDoubleRest() const {
    const std::uint64_t sign = Negative() ? std::uint64_t{1} << 63 : 0;
    if (IsNan())
      return soft_ext::BitCast<double>(sign | 0x7FF8000000000000 |
                                       ((significand_ & ~(soft_ext::kTopBit | soft_ext::kQuietBit)) >> 11));
    if (IsInfinite()) return soft_ext::BitCast<double>(sign | 0x7FF0000000000000);
    if (significand_ == 0) return soft_ext::BitCast<double>(sign);
    const int normalise = std::countl_zero(significand_);
    const std::uint64_t m = significand_ << normalise;
    // m * 2^(exponent - 63), m with its leading bit at 63.
    const int exponent = LowExponent() - normalise + 63;
    int biased = exponent + 1023;
    int shift = 11;
    if (biased < 1) {
      shift += 1 - biased;
      biased = 0;
    }
    std::uint64_t kept = 0;
    if (shift < 64) {
      kept = m >> shift;
      const std::uint64_t rest = m & ((std::uint64_t{1} << shift) - 1);
      const std::uint64_t half = std::uint64_t{1} << (shift - 1);
      if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    } else if (shift == 64) {
      kept = m > soft_ext::kTopBit ? 1 : 0;
    }
    if (kept >> 53 != 0) {
      kept >>= 1;
      ++biased;
    }
    if (biased == 0 && (kept >> 52) != 0) biased = 1;
    if (biased >= 0x7FF) return soft_ext::BitCast<double>(sign | 0x7FF0000000000000);
    return soft_ext::BitCast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                                     (kept & ((std::uint64_t{1} << 52) - 1)));
  }

  static constexpr SoftExt FromLongDouble(long double value) {
    if (value != value) return DefaultNan();
    const bool negative = value < 0 || (value == 0 && 1 / value < 0);
    long double m = negative ? -value : value;
    if (m == 0) return Zero(negative);
    if (m > std::numeric_limits<long double>::max()) return Infinity(negative);
    int exponent = 0;
    if (std::is_constant_evaluated()) {
      constexpr long double kTwo64 = 18446744073709551616.0L;
      while (m >= kTwo64) {
        m /= 2;
        ++exponent;
      }
      while (m < kTwo64 / 2) {
        m *= 2;
        --exponent;
      }
    } else {
      m = std::ldexp(std::frexp(m, &exponent), 64);
      exponent -= 64;
    }
    // m in [2^63, 2^64): its whole part and whether the rest is above, at or
    // below a half, two bits below a sticky bit.
    const auto whole = static_cast<std::uint64_t>(m);
    const long double rest = m - static_cast<long double>(whole);
    const unsigned guard = rest > 0.5L ? 3 : (rest == 0.5L ? 2 : (rest > 0 ? 1 : 0));
    return Round(negative, exponent - 2, (soft_ext::U128{whole} << 2) | guard);
  }

  long double ToLongDouble() const {
    if (IsNan()) return std::numeric_limits<long double>::quiet_NaN();
    if (IsInfinite()) {
      return Negative() ? -std::numeric_limits<long double>::infinity() : std::numeric_limits<long double>::infinity();
    }
    // Two steps, so that a denormal's significand times 2^-16445 does not
    // pass through a power of two beyond the range.
    const int e = LowExponent();
    const long double r = std::ldexp(std::ldexp(static_cast<long double>(significand_), e / 2), e - e / 2);
    return Negative() ? -r : r;
  }

  std::uint64_t significand_ = 0;
  std::uint16_t sign_exponent_ = 0;
};

// Written as printf's %.21Lg writes a long double.
std::ostream& operator<<(std::ostream& out, SoftExt value);

}  // namespace aprox

template <>
class std::numeric_limits<aprox::SoftExt> {
 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int radix = 2;
  static constexpr int min_exponent = -16381;
  static constexpr int max_exponent = 16384;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr aprox::SoftExt min() noexcept { return aprox::SoftExt::FromBits(1, aprox::soft_ext::kTopBit); }
  static constexpr aprox::SoftExt max() noexcept { return aprox::SoftExt::FromBits(0x7FFE, ~std::uint64_t{0}); }
  static constexpr aprox::SoftExt lowest() noexcept { return -max(); }
  static constexpr aprox::SoftExt epsilon() noexcept {
    return aprox::SoftExt::FromBits(aprox::soft_ext::kBias - 63, aprox::soft_ext::kTopBit);
  }
  static constexpr aprox::SoftExt denorm_min() noexcept { return aprox::SoftExt::FromBits(0, 1); }
  static constexpr aprox::SoftExt infinity() noexcept { return aprox::SoftExt::Infinity(); }
  static constexpr aprox::SoftExt quiet_NaN() noexcept {
    return aprox::SoftExt::FromBits(aprox::soft_ext::kMaxExponent,
                                    aprox::soft_ext::kTopBit | aprox::soft_ext::kQuietBit);
  }
};
