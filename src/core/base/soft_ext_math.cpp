#include "base/soft_ext_math.h"

#include "base/angle_reduction.h"
#include "base/wide_real.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace aprox {
namespace {

using namespace soft_ext;

// Bounds on the terms of the series: each stops long before, once a term
// is negligible; the bound only keeps a loop finite.
constexpr std::uint32_t kMaxTerms = 60;
constexpr std::uint32_t kMaxOddPower = 200;
// tan(pi/12): above it the arc tangent's argument is moved by pi/6.
constexpr double kTanTwelfthPi = 0.2679491924311227;
// e^x overflows the extended format above 11357 and is 0 below -11400.
constexpr double kExpLimit = 12000;

Wide SineSeries(Wide r) {
  const Wide r2 = r * r;
  Wide sum = r;
  Wide term = r;
  for (std::uint32_t n = 1; n < kMaxTerms; ++n) {
    term = Negated(DividedBy(term * r2, (2 * n) * (2 * n + 1)));
    if (Negligible(term, sum)) break;
    sum = sum + term;
  }
  return sum;
}

Wide CosineSeries(Wide r) {
  const Wide r2 = r * r;
  Wide sum = kOne;
  Wide term = kOne;
  for (std::uint32_t n = 1; n < kMaxTerms; ++n) {
    term = Negated(DividedBy(term * r2, (2 * n - 1) * (2 * n)));
    if (Negligible(term, sum)) break;
    sum = sum + term;
  }
  return sum;
}

}  // namespace

SoftExt SoftSqrt(SoftExt x) {
  if (x.IsNan()) return x + x;
  if (x.IsZero() || (x.IsInfinite() && !x.Negative())) return x;
  if (x.Negative()) return SoftExt::DefaultNan();
  const int shift = std::countl_zero(x.Significand());
  const std::uint64_t m = x.Significand() << shift;
  const int e = x.LowExponent() - shift;  // x = m 2^e
  const int k = (e & 1) == 0 ? 64 : 63;   // e - k even
  const U128 n = U128{m} << k;
  constexpr U128 kLargestRoot = ~std::uint64_t{0};
  const double estimate = std::sqrt(static_cast<double>(n));
  U128 root = estimate >= 0x1p64 ? kLargestRoot : static_cast<std::uint64_t>(estimate);
  root = std::min((root + n / root) / 2, kLargestRoot);
  while (root * root > n) --root;
  while (root < kLargestRoot && (root + 1) * (root + 1) <= n) ++root;
  // The root's fraction is never exactly a half: above it when the
  // remainder exceeds the root.
  const U128 remainder = n - root * root;
  const unsigned guard = remainder == 0 ? 0 : (remainder > root ? 3 : 1);
  return SoftExt::Round(false, (e - k) / 2 - 2, (root << 2) | guard);
}

SoftExt SoftSin(SoftExt x) {
  if (x.IsNan()) return x + x;
  if (x.IsInfinite()) return SoftExt::DefaultNan();
  if (x.IsZero()) return x;
  const Reduced reduced = ReduceByHalfPi(x.Negative() ? -x : x);
  Wide v = (reduced.quadrant & 1) != 0 ? CosineSeries(reduced.r) : SineSeries(reduced.r);
  if ((reduced.quadrant & 2) != 0) v = Negated(v);
  return ToExt(x.Negative() ? Negated(v) : v);
}

SoftExt SoftCos(SoftExt x) {
  if (x.IsNan()) return x + x;
  if (x.IsInfinite()) return SoftExt::DefaultNan();
  const Reduced reduced = ReduceByHalfPi(x.Negative() ? -x : x);
  Wide v = (reduced.quadrant & 1) != 0 ? SineSeries(reduced.r) : CosineSeries(reduced.r);
  if (((reduced.quadrant + 1) & 2) != 0) v = Negated(v);
  return ToExt(v);
}

// |x| > 1 is turned into 1/|x| and |x| > tan(pi/12) into
// (|x| sqrt 3 - 1) / (|x| + sqrt 3) at pi/6 from it, leaving the series
// u - u^3/3 + u^5/5 - ... a ratio of at most 0.072 from term to term.
SoftExt SoftAtan(SoftExt x) {
  if (x.IsNan()) return x + x;
  if (x.IsZero()) return x;
  Wide r = kHalfPi;
  if (!x.IsInfinite()) {
    Wide a = FromExt(x.Negative() ? -x : x);
    const bool inverted = Approximate(a) > 1 || (Approximate(a) == 1 && ToExt(a) > 1);
    if (inverted) a = kOne / a;
    Wide base;
    if (Approximate(a) > kTanTwelfthPi) {
      a = (a * kSqrt3 - kOne) / (a + kSqrt3);
      base = kSixthPi;
    }
    const Wide a2 = a * a;
    Wide sum = a;
    Wide power = a;
    for (std::uint32_t k = 3; k < kMaxOddPower; k += 2) {
      power = power * a2;
      const Wide term = DividedBy(power, k);
      if (Negligible(term, sum)) break;
      sum = (k / 2) % 2 == 1 ? sum - term : sum + term;
    }
    r = base + sum;
    if (inverted) r = kHalfPi - r;
  }
  r.negative = x.Negative();
  return ToExt(r);
}

// e^x = 2^k e^r with r = x - k ln 2, |r| <= 0.35, by its Taylor series.
SoftExt SoftExp(SoftExt x) {
  if (x.IsNan()) return x + x;
  if (x.IsInfinite()) return x.Negative() ? SoftExt::Zero(false) : x;
  const double approximate = static_cast<double>(x);
  if (approximate > kExpLimit) return SoftExt::Infinity();
  if (approximate < -kExpLimit) return SoftExt::Zero(false);
  const auto k = static_cast<std::int64_t>(std::round(approximate * std::numbers::log2e));
  const Wide r = FromExt(x) - FromWhole(k) * kLn2;
  Wide sum = kOne;
  Wide term = kOne;
  for (std::uint32_t n = 1; n < kMaxTerms; ++n) {
    term = DividedBy(term * r, n);
    if (Negligible(term, sum)) break;
    sum = sum + term;
  }
  return ToExt(Scaled(sum, static_cast<int>(k)));
}

// ln x = e ln 2 + ln m with m in [sqrt(1/2), sqrt 2], and
// ln m = 2 (s + s^3/3 + s^5/5 + ...) for s = (m - 1) / (m + 1), |s| < 0.172.
SoftExt SoftLn(SoftExt x) {
  if (x.IsNan()) return x + x;
  if (x.IsZero()) return SoftExt::Infinity(true);
  if (x.Negative()) return SoftExt::DefaultNan();
  if (x.IsInfinite()) return x;
  Wide m = FromExt(x);
  std::int64_t e = m.exponent + 127;
  m.exponent = -127;
  if (m.significand > kSqrt2.significand) {
    m.exponent = -128;
    ++e;
  }
  const Wide s = (m - kOne) / (m + kOne);
  const Wide s2 = s * s;
  Wide sum = s;
  Wide power = s;
  for (std::uint32_t k = 3; k < kMaxOddPower && power.significand != 0; k += 2) {
    power = power * s2;
    const Wide term = DividedBy(power, k);
    if (Negligible(term, sum)) break;
    sum = sum + term;
  }
  return ToExt(Scaled(sum, 1) + FromWhole(e) * kLn2);
}

}  // namespace aprox
