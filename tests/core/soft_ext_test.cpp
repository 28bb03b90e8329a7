// The software extended real against the x87's long double, bit for bit,
// over random operands drawn to reach every path: cancellation, ties,
// denormals, underflow to zero and overflow to infinity.
#include "base/soft_ext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "base/soft_ext_math.h"
#include "base/soft_ext_text.h"

static_assert(LDBL_MANT_DIG == 64, "the reference is the x87's long double");

namespace aprox {
namespace {

// A million of each in an optimised build; a tenth under the sanitizers'
// unoptimised one.
#ifdef __OPTIMIZE__
constexpr int kDraws = 1'000'000;
#else
constexpr int kDraws = 100'000;
#endif

struct Bits {
  std::uint64_t significand;
  std::uint16_t sign_exponent;
  friend bool operator==(const Bits&, const Bits&) = default;
};

Bits BitsOf(long double v) {
  Bits b{};
  std::memcpy(&b.significand, &v, 8);
  std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&v) + 8, 2);
  return b;
}

Bits BitsOf(SoftExt v) { return {v.Significand(), v.SignExponent()}; }

long double Hardware(SoftExt v) {
  long double r = 0;
  const std::uint64_t significand = v.Significand();
  const std::uint16_t sign_exponent = v.SignExponent();
  std::memcpy(&r, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&r) + 8, &sign_exponent, 2);
  return r;
}

std::string Show(Bits b) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", b.sign_exponent, static_cast<unsigned long long>(b.significand));
  return text;
}

// The same result bit for bit; of two NaNs only that both are NaNs.
testing::AssertionResult Same(long double expected, SoftExt actual) {
  if (std::isnan(expected) && actual.IsNan()) return testing::AssertionSuccess();
  if (BitsOf(expected) == BitsOf(actual)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "expected " << Show(BitsOf(expected)) << ", got " << Show(BitsOf(actual));
}

// Valid encodings only (no unnormals or pseudo-denormals, which the x87
// refuses): every class of operand with its share.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  SoftExt Any() {
    const int kind = Below(100);
    const std::uint16_t sign = Below(2) == 0 ? 0 : 0x8000;
    if (kind < 2) return SoftExt::Zero(sign != 0);
    if (kind < 4) return SoftExt::Infinity(sign != 0);
    if (kind < 10) return SoftExt::FromBits(sign, Significand() >> (1 + Below(63)));  // denormal
    int exponent;
    if (kind < 20) {
      exponent = 1 + Below(80);  // products and quotients underflow
    } else if (kind < 30) {
      exponent = 0x7FFE - Below(80);  // and overflow
    } else if (kind < 70) {
      exponent = 16383 - 70 + Below(140);  // the everyday range
    } else {
      exponent = 1 + Below(0x7FFE);
    }
    return SoftExt::FromBits(static_cast<std::uint16_t>(sign | exponent), Significand());
  }

  // A second operand near the first in magnitude half of the time, for
  // cancellation and carries.
  SoftExt Near(SoftExt a) {
    if (!a.IsFinite() || a.BiasedExponent() < 2 || Below(2) == 0) return Any();
    const int exponent = std::clamp(a.BiasedExponent() + Below(141) - 70, 1, 0x7FFE);
    const std::uint16_t sign = Below(2) == 0 ? 0 : 0x8000;
    return SoftExt::FromBits(static_cast<std::uint16_t>(sign | exponent), Significand());
  }

  double AnyDouble() {
    double d = 0;
    std::uint64_t bits = random_();
    if (Below(4) == 0) bits &= ~(std::uint64_t{0x7FF} << 52);  // denormal or zero
    std::memcpy(&d, &bits, 8);
    return d;
  }

  // A normal value with the given biased exponent; half of the time with
  // the 53-bit significand of a 64-bit real, as the formulas' products have.
  SoftExt Normal(int exponent) {
    const std::uint16_t sign = Below(2) == 0 ? 0 : 0x8000;
    std::uint64_t m = Significand();
    if (Below(2) == 0) m &= ~std::uint64_t{0x7FF};
    return SoftExt::FromBits(static_cast<std::uint16_t>(sign | exponent), m);
  }

  std::uint64_t Word() { return random_(); }
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

 private:
  // The leading bit set; a third of them short, so that sums and products
  // land exactly on ties.
  std::uint64_t Significand() {
    std::uint64_t m = random_() | (std::uint64_t{1} << 63);
    if (Below(3) == 0) m &= ~std::uint64_t{0} << Below(64);
    return m;
  }

  std::mt19937_64 random_;
};

TEST(SoftExt, ArithmeticMatchesTheHardwareBitForBit) {
  Operands draw(1);
  for (int i = 0; i < kDraws; ++i) {
    const SoftExt a = draw.Any();
    const SoftExt b = draw.Near(a);
    const long double x = Hardware(a);
    const long double y = Hardware(b);
    ASSERT_TRUE(Same(x + y, a + b)) << Show(BitsOf(a)) << " + " << Show(BitsOf(b));
    ASSERT_TRUE(Same(x - y, a - b)) << Show(BitsOf(a)) << " - " << Show(BitsOf(b));
    ASSERT_TRUE(Same(x * y, a * b)) << Show(BitsOf(a)) << " * " << Show(BitsOf(b));
    ASSERT_TRUE(Same(x / y, a / b)) << Show(BitsOf(a)) << " / " << Show(BitsOf(b));
    ASSERT_TRUE(Same(std::sqrt(x), SoftSqrt(a))) << "sqrt " << Show(BitsOf(a));
    ASSERT_TRUE(Same(std::trunc(x), a.Trunc())) << "trunc " << Show(BitsOf(a));
    ASSERT_EQ(x < y, a < b) << Show(BitsOf(a)) << " < " << Show(BitsOf(b));
    ASSERT_EQ(x <= y, a <= b) << Show(BitsOf(a)) << " <= " << Show(BitsOf(b));
    ASSERT_EQ(x == y, a == b) << Show(BitsOf(a)) << " == " << Show(BitsOf(b));
    ASSERT_EQ(x != y, a != b) << Show(BitsOf(a)) << " != " << Show(BitsOf(b));
    ASSERT_EQ(x == x, a == a) << Show(BitsOf(a));
  }
}

TEST(SoftExt, ConversionsMatchTheHardwareBitForBit) {
  Operands draw(2);
  for (int i = 0; i < kDraws; ++i) {
    const SoftExt a = draw.Any();
    const long double x = Hardware(a);
    const double rounded = static_cast<double>(x);
    const double soft_rounded = static_cast<double>(a);
    if (std::isnan(rounded)) {
      ASSERT_TRUE(std::isnan(soft_rounded)) << Show(BitsOf(a));
    } else {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(rounded), std::bit_cast<std::uint64_t>(soft_rounded)) << Show(BitsOf(a));
    }
    if (std::fabs(x) < 0x1p63L) {
      ASSERT_EQ(static_cast<std::int64_t>(x), static_cast<std::int64_t>(a)) << Show(BitsOf(a));
    }
    if (std::fabs(x) < 0x1p31L) {
      ASSERT_EQ(static_cast<std::int32_t>(x), static_cast<std::int32_t>(a)) << Show(BitsOf(a));
    }
    ASSERT_TRUE(Same(x, SoftExt(x)));  // from a literal's long double

    const double d = draw.AnyDouble();
    ASSERT_TRUE(Same(static_cast<long double>(d), SoftExt(d))) << d;
    const std::int64_t n = static_cast<std::int64_t>(draw.Word()) >> draw.Below(64);
    ASSERT_TRUE(Same(static_cast<long double>(n), SoftExt(n))) << n;
    const std::uint64_t u = draw.Word() >> draw.Below(64);
    ASSERT_TRUE(Same(static_cast<long double>(u), SoftExt(u))) << u;
    ASSERT_TRUE(Same(static_cast<long double>(static_cast<std::int32_t>(n)), SoftExt(static_cast<std::int32_t>(n))));
  }
}

// The 32-bit halves that stand in for the 128-bit arithmetic where the
// processor has none, against the compiler's: divisors and dividends near
// the bounds where a digit's first estimate is too large.
TEST(SoftExt, ArithmeticInHalvesMatchesTheWideArithmetic) {
  using soft_ext::U128;
  Operands draw(3);
  for (int i = 0; i < kDraws; ++i) {
    const std::uint64_t a = draw.Word() >> draw.Below(64);
    const std::uint64_t b = draw.Word() >> draw.Below(64);
    const soft_ext::Product p = soft_ext::MultiplyInHalves(a, b);
    ASSERT_EQ((U128{p.high} << 64) | p.low, U128{a} * b) << a << " * " << b;

    std::uint64_t divisor = draw.Word() | soft_ext::kTopBit;
    if (draw.Below(4) == 0) divisor |= 0xFFFFFFFF;
    if (draw.Below(4) == 0) divisor &= 0xFFFFFFFF00000001;
    const std::uint64_t below = (draw.Word() >> draw.Below(64)) % divisor;
    const std::uint64_t high = draw.Below(2) == 0 ? below : divisor - 1 - below;
    const std::uint64_t low = draw.Below(4) == 0 ? ~std::uint64_t{0} : draw.Word();
    const U128 dividend = (U128{high} << 64) | low;
    const soft_ext::Division q = soft_ext::DivideInHalves(high, low, divisor);
    ASSERT_EQ(q.quotient, static_cast<std::uint64_t>(dividend / divisor)) << high << ":" << low << " / " << divisor;
    ASSERT_EQ(q.remainder, static_cast<std::uint64_t>(dividend % divisor)) << high << ":" << low << " / " << divisor;
  }
}

TEST(SoftExt, EdgesOfTheRangeMatchTheHardware) {
  const long double kEdges[] = {LDBL_MAX,
                                LDBL_MIN,
                                LDBL_TRUE_MIN,
                                LDBL_EPSILON,
                                1,
                                0.5L,
                                2,
                                3,
                                0x1p16383L,
                                LDBL_MIN - LDBL_TRUE_MIN,
                                1 + LDBL_EPSILON,
                                1 - LDBL_EPSILON / 2,
                                DBL_MAX,
                                DBL_MIN,
                                DBL_TRUE_MIN,
                                static_cast<long double>(DBL_MAX) + 0x1p970L,
                                0x1p-1075L,
                                0x1.8p-1075L};
  for (const long double edge : kEdges) {
    for (const long double x : {edge, -edge}) {
      const SoftExt a(x);
      for (const long double y : kEdges) {
        const SoftExt b(y);
        EXPECT_TRUE(Same(x + y, a + b)) << static_cast<double>(x) << " + " << static_cast<double>(y);
        EXPECT_TRUE(Same(x - y, a - b)) << static_cast<double>(x) << " - " << static_cast<double>(y);
        EXPECT_TRUE(Same(x * y, a * b)) << static_cast<double>(x) << " * " << static_cast<double>(y);
        EXPECT_TRUE(Same(x / y, a / b)) << static_cast<double>(x) << " / " << static_cast<double>(y);
      }
      const double rounded = static_cast<double>(x);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(rounded), std::bit_cast<std::uint64_t>(static_cast<double>(a)))
          << static_cast<double>(x);
    }
  }
  // The invalid operations give the default NaN, as the x87 does.
  EXPECT_TRUE(Same(std::numeric_limits<long double>::infinity() - std::numeric_limits<long double>::infinity(),
                   SoftExt::Infinity() - SoftExt::Infinity()));
  EXPECT_EQ(BitsOf(SoftExt(0) / SoftExt(0)), BitsOf(SoftExt::DefaultNan()));
  EXPECT_EQ(BitsOf(SoftSqrt(SoftExt(-1))), BitsOf(SoftExt::DefaultNan()));
}

// Products around the edges of a product's inlined path and of the
// rounding to a 64-bit real: the product's biased exponent (of its leading
// bit, before rounding) at either end of the extended range (denormal
// results, a carry into the smallest normal value, overflow) and of the
// 64-bit real's (a 64-bit denormal, a carry to the next power of two or to
// infinity). Each product is also rounded to a 64-bit real, as a stored
// intermediate is.
TEST(SoftExt, ProductsAtTheEdgesOfTheRangesMatchTheHardware) {
  constexpr int kBias = 16383;
  const struct {
    const char* name;
    int exponent;
  } kEdges[] = {
      {"far below the extended denormals", -70},
      {"extended denormal", -5},
      {"smallest extended normal", 1},
      {"largest extended", 0x7FFE},
      {"extended overflow", 0x7FFF},
      {"64-bit denormal", kBias - 1050},
      {"smallest 64-bit normal", kBias - 1022},
      {"largest 64-bit", kBias + 1023},
      {"beyond the largest 64-bit", kBias + 1024},
      {"near one", kBias},
  };
  Operands draw(5);
  for (const auto& edge : kEdges) {
    for (int i = 0; i < kDraws / 10; ++i) {
      // A product's leading bit lies at the sum of the exponents, less the
      // bias, or one above; this one a little below or above the edge.
      const int target = edge.exponent + kBias + draw.Below(5) - 3;
      const int lowest = std::max(1, target - 0x7FFE);
      const int highest = std::min(0x7FFE, target - 1);
      const int exponent = lowest + draw.Below(highest - lowest + 1);
      const SoftExt a = draw.Normal(exponent);
      const SoftExt b = draw.Normal(target - exponent);
      const long double x = Hardware(a);
      const long double y = Hardware(b);
      ASSERT_TRUE(Same(x * y, a * b)) << edge.name << ": " << Show(BitsOf(a)) << " * " << Show(BitsOf(b));
      const double rounded = static_cast<double>(x * y);
      ASSERT_EQ(std::bit_cast<std::uint64_t>(rounded), std::bit_cast<std::uint64_t>(static_cast<double>(a * b)))
          << edge.name << ": " << Show(BitsOf(a)) << " * " << Show(BitsOf(b));
    }
  }
}

// The rounding to a 64-bit real where its path changes: either end of the
// 64-bit real's normal range, and the 11 bits cut off below, at and above
// a half, with the kept bits odd and even and all ones, where the carry
// reaches the exponent.
TEST(SoftExt, RoundingToA64BitRealAtItsEdgesMatchesTheHardware) {
  constexpr int kBias = 16383;
  const int kExponents[] = {kBias - 1076, kBias - 1075, kBias - 1074, kBias - 1023, kBias - 1022,
                            kBias - 1021, kBias,        kBias + 1022, kBias + 1023, kBias + 1024};
  const std::uint64_t kSignificands[] = {
      soft_ext::kTopBit,         soft_ext::kTopBit | 0x3FF, soft_ext::kTopBit | 0x400, soft_ext::kTopBit | 0x401,
      soft_ext::kTopBit | 0xC00, soft_ext::kTopBit | 0xBFF, ~std::uint64_t{0},         ~std::uint64_t{0x7FF},
      ~std::uint64_t{0x3FF},     ~std::uint64_t{0x400},     ~std::uint64_t{0xBFF},     0xC000000000000400,
  };
  for (const int exponent : kExponents) {
    for (const std::uint64_t significand : kSignificands) {
      for (const int sign : {0, 0x8000}) {
        const SoftExt a = SoftExt::FromBits(static_cast<std::uint16_t>(sign | exponent), significand);
        const double rounded = static_cast<double>(Hardware(a));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(rounded), std::bit_cast<std::uint64_t>(static_cast<double>(a)))
            << Show(BitsOf(a));
      }
    }
  }
}

// The distance in units of the last place, through the order of the
// encodings: the biased exponent and the fraction read as one number make
// the values of one sign consecutive numbers, zero at zero.
std::uint64_t UlpDistance(long double expected, SoftExt actual) {
  using soft_ext::U128;
  const auto magnitude = [](Bits b) {
    const U128 exponent = b.sign_exponent & 0x7FFF;
    return exponent == 0 ? U128{b.significand} : (exponent << 63) + (b.significand & ~(std::uint64_t{1} << 63));
  };
  const Bits e = BitsOf(expected);
  const Bits a = BitsOf(actual);
  const U128 me = magnitude(e);
  const U128 ma = magnitude(a);
  const U128 d = (e.sign_exponent & 0x8000) != (a.sign_exponent & 0x8000) ? me + ma : (me > ma ? me - ma : ma - me);
  return d > 1000 ? 1000 : static_cast<std::uint64_t>(d);
}

struct FunctionCase {
  const char* name;
  long double (*hardware)(long double);
  SoftExt (*soft)(SoftExt);
  long double low;
  long double high;
};

const FunctionCase kFunctions[] = {
    {"sin", sinl, SoftSin, -1e4L, 1e4L},
    {"sin near zero", sinl, SoftSin, -1e-3L, 1e-3L},
    {"sin far out", sinl, SoftSin, -1e300L, 1e300L},
    {"cos", cosl, SoftCos, -1e4L, 1e4L},
    {"cos far out", cosl, SoftCos, -1e300L, 1e300L},
    {"atan", atanl, SoftAtan, -10, 10},
    {"atan far out", atanl, SoftAtan, -1e30L, 1e30L},
    {"exp", expl, SoftExp, -11355, 11355},
    {"exp near zero", expl, SoftExp, -1, 1},
    {"ln", logl, SoftLn, 0, 10},
    {"ln near one", logl, SoftLn, 0.9L, 1.1L},
    {"ln far out", logl, SoftLn, 0, LDBL_MAX},
};

// Each within an ulp of the C library's extended result, which on this
// machine is itself within an ulp of the exact value.
TEST(SoftExt, FunctionsLieWithinAnUlpOfTheHardwareLibrary) {
  std::mt19937_64 random(3);
  for (const FunctionCase& f : kFunctions) {
    // Uniform in the interval, and uniform in the logarithm of the
    // magnitude, where small arguments are tested as well as large.
    std::uniform_real_distribution<long double> uniform(f.low, f.high);
    std::uniform_real_distribution<double> power(-30, std::log2(static_cast<double>(std::fmax(-f.low, f.high))));
    for (int i = 0; i < 20'000; ++i) {
      long double x = uniform(random);
      if (i % 2 == 1) {
        x = std::exp2l(power(random)) * (f.low < 0 && i % 4 == 1 ? -1 : 1);
        if (x < f.low || x > f.high) continue;
      }
      const SoftExt soft = f.soft(SoftExt(x));
      ASSERT_LE(UlpDistance(f.hardware(x), soft), 1u) << f.name << " " << static_cast<double>(x);
    }
  }
  for (const long double x : {0.0L, -0.0L, 1.0L, -1.0L, 0x1p-16445L, LDBL_MAX, -LDBL_MAX}) {
    for (const FunctionCase& f : kFunctions) {
      const long double expected = f.hardware(x);
      const SoftExt soft = f.soft(SoftExt(x));
      if (std::isnan(expected)) {
        EXPECT_TRUE(soft.IsNan()) << f.name << " " << static_cast<double>(x);
      } else {
        EXPECT_LE(UlpDistance(expected, soft), 1u) << f.name << " " << static_cast<double>(x);
      }
    }
  }
}

TEST(SoftExt, TextMatchesTheLibraryForEveryDigitCount) {
  Operands draw(4);
  for (int i = 0; i < 10'000; ++i) {
    SoftExt a = draw.Any();
    // Mostly within the 64-bit reals' range, where the core writes them.
    if (i % 50 != 0 && a.IsFinite() && (a.BiasedExponent() < 16383 - 1100 || a.BiasedExponent() > 16383 + 1100)) {
      a = SoftExt::FromBits(static_cast<std::uint16_t>((a.SignExponent() & 0x8000) | (16383 - 1100 + draw.Below(2200))),
                            a.Significand() | (std::uint64_t{1} << 63));
    }
    for (const int digits : {6, 17, 21}) {
      std::array<char, 128> buffer;
      const auto result =
          std::to_chars(buffer.data(), buffer.data() + buffer.size(), Hardware(a), std::chars_format::general, digits);
      ASSERT_EQ(GeneralText(a, digits), std::string(buffer.data(), result.ptr)) << Show(BitsOf(a));
    }
  }
}

}  // namespace
}  // namespace aprox
