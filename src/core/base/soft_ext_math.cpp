#include "base/soft_ext_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace aprox {
namespace {

using soft_ext::U128;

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
constexpr Wide kHalfPi{false, -127, Join(0xC90FDAA22168C234, 0xC4C6628B80DC1CD1)};
constexpr Wide kSixthPi{false, -128, Join(0x860A91C16B9B2C23, 0x2DD99707AB3D688B)};
constexpr Wide kLn2{false, -128, Join(0xB17217F7D1CF79AB, 0xC9E3B39803F2F6AF)};
constexpr Wide kSqrt2{false, -127, Join(0xB504F333F9DE6484, 0x597D89B3754ABE9F)};
constexpr Wide kSqrt3{false, -127, Join(0xDDB3D742C265539D, 0x92BA16B83C5C1DC4)};

// The bits of 2/pi after the binary point, from the first on: enough for
// the reduction of the largest extended argument.
constexpr std::uint64_t kTwoOverPi[] = {
    0xA2F9836E4E441529, 0xFC2757D1F534DDC0, 0xDB6295993C439041, 0xFE5163ABDEBBC561,
    0xB7246E3A424DD2E0, 0x06492EEA09D1921C, 0xFE1DEB1CB129A73E, 0xE88235F52EBB4484,
    0xE99C7026B45F7E41, 0x3991D639835339F4, 0x9C845F8BBDF9283B, 0x1FF897FFDE05980F,
    0xEF2F118B5A0A6D1F, 0x6D367ECF27CB09B7, 0x4F463F669E5FEA2D, 0x7527BAC7EBE5F17B,
    0x3D0739F78A5292EA, 0x6BFB5FB11F8D5D08, 0x56033046FC7B6BAB, 0xF0CFBC209AF4361D,
    0xA9E391615EE61B08, 0x6599855F14A06840, 0x8DFFD8804D732731, 0x06061556CA73A8C9,
    0x60E27BC08C6B47C4, 0x19C367CDDCE8092A, 0x8359C4768B961CA6, 0xDDAF44D15719053E,
    0xA5FF07053F7E33E8, 0x32C2DE4F98327DBB, 0xC33D26EF6B1E5EF8, 0x9F3A1F35CAF27F1D,
    0x87F121907C7C246A, 0xFA6ED5772D30433B, 0x15C614B59D19C3C2, 0xC4AD414D2C5D000C,
    0x467D862D71E39AC6, 0x9B0062337CD2B497, 0xA7B4D55537F63ED7, 0x1810A3FC764D2A9D,
    0x64ABD770F87C6357, 0xB07AE715175649C0, 0xD9D63B3884A7CB23, 0x24778AD623545AB9,
    0x1F001B0AF1DFCE19, 0xFF319F6A1E666157, 0x9947FBACD87F7EB7, 0x652289E83260BFE6,
    0xCDC4EF09366CD43F, 0x5DD7DE16DE3B5892, 0x9BDE2822D2E88628, 0x4D58E232CAC616E3,
    0x08CB7DE050C017A7, 0x1DF35BE01834132E, 0x6212830148835B8E, 0xF57FB0ADF2E91E43,
    0x4A48D36710D8DDAA, 0x425FAECE616AA428, 0x0AB499D3F2A6067F, 0x775C83C2A3883C61,
    0x78738A5A8CAFBDD7, 0x6F63A62DCBBFF4EF, 0x818D67C12645CA55, 0x36D9CAD2A8288D61,
    0xC277C9121426049B, 0x4612C459C444C5C8, 0x91B24DF31700AD43, 0xD4E5492910D5FDFC,
    0xBE00CC941EEECE70, 0xF53E1380F1ECC3E7, 0xB328F8C79405933E, 0x71C1B3092EF3450B,
    0x9C12887B20AB9FB5, 0x2EC292472F327B6D, 0x550C90A7721FE76B, 0x96CB314A1679E279,
    0x4189DFF49794E884, 0xE6E29731996BED88, 0x365F5F0EFDBBB49A, 0x486CA46742727132,
    0x5D8DB8159F09E5BC, 0x25318D3974F71C05, 0x30010C0D68084B58, 0xEE2C90AA4702E774,
    0x24D6BDA67DF77248, 0x6EEF169FA6948EF6, 0x91B45153D1F20ACF, 0x3398207E4BF56863,
    0xB25F3EDD035D407F, 0x8985295255C06437, 0x10D86D324832754C, 0x5BD4714E6E5445C1,
    0x090B69F52AD56614, 0x9D072750045DDB3B, 0xB4C576EA17F9877D, 0x6B49BA271D296996,
    0xACCCC65414AD6AE2, 0x9089D98850722CBE, 0xA4049407777030F3, 0x27FC00A871EA49C2,
    0x663DE06483DD9797, 0x3FA3FD94438C860D, 0xDE41319D39928C70, 0xDDE7B7173BDF082B,
    0x3715A0805C93805A, 0x921110D8E80FAF80, 0x6C4BFFDB0F903876, 0x185915A562BBCB61,
    0xB989C7BD401004F2, 0xD2277549F6B6EBBB, 0x22DBAA140A2F2689, 0x768364333B091A94,
    0x0EAA3A51C2A31DAE, 0xEDAF12265C4DC26D, 0x9C7A2D9756C0833F, 0x03F6F0098C402B99,
    0x316D07B43915200C, 0x5BC3D8C492F54BAD, 0xC6A5CA4ECD37A736, 0xA9E69492AB6842DD,
    0xDE6319EF8C76528B, 0x6837DBFCABA1AE31, 0x15DFA1AE00DAFB0C, 0x664D64B705ED3065,
    0x29BF56573AFF47B9, 0xF96AF3BE75DF9328, 0x3080ABF68C6615CB, 0x040622FA1DE4D9A4,
    0xB33D8F1B5709CD36, 0xE9424EA4BE13B523, 0x331AAAF0A8654FA5, 0xC1D20F3F0BCD785B,
    0x76F923048B7B7217, 0x8953A6C6E26E6F00, 0xEBEF584A9BB7DAC4, 0xBA66AACFCF761D02,
    0xD12DF1B1C1998C77, 0xADC3DA4886A05DF7, 0xF480C62FF0AC9AEC, 0xDDBC5C3F6DDED01F,
    0xC790B6DB2A3A25A3, 0x9AAF009353AD0457, 0xB6B42D297E804BA7, 0x07DA0EAA76A1597B,
    0x2A12162DB7DCFDE5, 0xFAFEDB89FDBE896C, 0x76E4FCA90670803E, 0x156E85FF87FD073E,
    0x2833676186182AEA, 0xBD4DAFE7B36E6D8F, 0x3967955BBF3148D7, 0x8416DF30432DC735,
    0x6125CE70C9B8CB30, 0xFD6CBFA200A4E46C, 0x05A0DD5A476F21D2, 0x1262845CB9496170,
    0xE0566B0152993755, 0x50B7D51EC4F1335F, 0x6E13E4305DA92E85, 0xC3B21D3632A1A4B7,
    0x08D4B1EA21F716E4, 0x698F77FF2780030C, 0x2D408DA0CD4F99A5, 0x20D3A2B30A5D2F42,
    0xF9B4CBDA11D0BE7D, 0xC1DB9BBD17AB81A2, 0xCA5C6A0817552E55, 0x0027F0147F8607E1,
    0x640B148D4196DEBE, 0x872AFDDAB6256B34, 0x897BFEF3059EBFB9, 0x4F6A68A82A4A5AC4,
    0x4FBCF82D985AD795, 0xC7F48D4D0DA63A20, 0x5F57A4B13F149538, 0x800120CC86DD71B6,
    0xDEC9F560BF11654D, 0x6B0701ACB08CD0C0, 0xB24855510EFB1EC3, 0x72953B06A33540C0,
    0x7BDC06CC45E0FA29, 0x4EC8CAD641F3E8DE, 0x647CD8649B31BED9, 0xC397A4D45877C5E3,
    0x6913DAF03C3ABA46, 0x18465F7555F5BDD2, 0xC6926E5D2EACED44, 0x0E423E1C87C461E9,
    0xFD29F3D6E7CA7C22, 0x35916FC5E0088DD7, 0xFFE26A6EC6FDB0C1, 0x0893745D7CB2AD6B,
    0x9D6ECD7B723E6A11, 0xC6A9CFF7DF7329BA, 0xC9B55100B70DB2E2, 0x24BA74607DE58AD8,
    0x742C150D0C188194, 0x667E162901767A9F, 0xBEFDFDEF4556367E, 0xD913D9ECB9BA8BFC,
    0x97C427A831C36EF1, 0x36C59456A8D8B5A8, 0xB40ECCCF2D891234, 0x576F89562CE3CE99,
    0xB920D6AA5E6B9C2A, 0x3ECC5F114A0BFDFB, 0xF4E16D3B8E2C86E2, 0x84D4E9A9B4FCD1EE,
    0xEFC9352E61392F44, 0x2138C8D91B0AFC81, 0x6A4AFBD81C2F84B4, 0x538C994ECC2254DC,
    0x552AD6C6C096190B, 0xB8701A649569605A, 0x26EE523F0F117F11, 0xB5F4F5CBFC2DBC34,
    0xEEBC34CC5DE8605E, 0xDD9B8E67EF3392B8, 0x17C99B5861BC57E1, 0xC68351103ED84871,
    0xDDDD1C2DA118AF46, 0x2C21D7F359987AD9, 0xC0549EFA864FFC06, 0x56AE79E536228922,
    0xAD38DC9367AAE855, 0x3826829BE7CAA40D, 0x51B133990ED7A948, 0x0569F0B265A7887F,
    0x974C8836D1F9B392, 0x214A827B21CF98DC, 0x9F405547DC3A74E1, 0x42EB67DF9DFE5FD4,
    0x5EA4677B7AACBAA2, 0xF65523882B55BA41, 0x086E59862A218347, 0x39E6E389D49EE540,
    0xFB49E956FFCA0F1C, 0x8A59C52BFA94C5C1, 0xD3CFC50FAE5ADB86, 0xC5476243853B8621,
    0x94792C8761107B4C, 0x2A1A2C8012BF4390, 0x2688893C78E4C4A8, 0x7BDBE5C23AC4EAF4,
    0x268A67F7BF920D2B, 0xA365B1933D0B7CBD, 0xDC51A463DD27DDE1, 0x6919949A9529A828,
    0xCE68B4ED09209F44, 0xCA984E638270237C, 0x7E32B90F8EF5A7E7, 0x561408F1212A9DB5,
    0x4D7E6F5119A5ABF9, 0xB5D6DF8261DD9602, 0x36169F3AC4A1A283, 0x6DED727A8D39A9B8,
    0x825C326B5B2746ED, 0x34007700D255F4FC, 0x4D59018071E0E13F, 0x89B295F364A8F1AE,
    0xA74B38FC4CEAB2BB, 0x47270BABC3A734BA, 0x6052DD34F8563AEB, 0x7E8A31BB365895B7,
};

Wide FromExt(SoftExt x) { return Normalised(x.Negative(), x.LowExponent(), x.Significand()); }

Wide FromWhole(std::int64_t n) {
  return Normalised(n < 0, 0, n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n));
}

SoftExt ToExt(Wide w) {
  return w.significand == 0 ? SoftExt::Zero(w.negative) : SoftExt::Round(w.negative, w.exponent, w.significand);
}

// Near enough for choosing a way of computing, never for a result.
double Approximate(Wide w) {
  const double magnitude = std::ldexp(static_cast<double>(static_cast<std::uint64_t>(w.significand >> 64)), w.exponent + 64);
  return w.negative ? -magnitude : magnitude;
}

Wide Negated(Wide a) {
  a.negative = !a.negative;
  return a;
}

Wide Scaled(Wide a, int power_of_two) {
  if (a.significand != 0) a.exponent += power_of_two;
  return a;
}

// The high half of the 256-bit product.
U128 HighProduct(U128 a, U128 b) {
  const soft_ext::Product p00 = soft_ext::Multiply64(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
  const soft_ext::Product p01 = soft_ext::Multiply64(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b >> 64));
  const soft_ext::Product p10 = soft_ext::Multiply64(static_cast<std::uint64_t>(a >> 64), static_cast<std::uint64_t>(b));
  const soft_ext::Product p11 =
      soft_ext::Multiply64(static_cast<std::uint64_t>(a >> 64), static_cast<std::uint64_t>(b >> 64));
  const U128 middle = U128{p00.high} + p01.low + p10.low;
  return Join(p11.high, p11.low) + p01.high + p10.high + (middle >> 64);
}

Wide operator*(Wide a, Wide b) {
  if (a.significand == 0 || b.significand == 0) return {};
  return Normalised(a.negative != b.negative, a.exponent + b.exponent + 128, HighProduct(a.significand, b.significand));
}

Wide operator+(Wide a, Wide b) {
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

Wide operator-(Wide a, Wide b) { return a + Negated(b); }

// a / n for a whole n from 1 to 2^32 - 1.
// Long division in 32-bit digits, each step a 64-bit division: the quotient
// keeps at least 95 bits, and the remainder shifted to fill the rest stays
// within 64 bits.
Wide DividedBy(Wide a, std::uint32_t n) {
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
Wide operator/(Wide a, Wide b) {
  const Wide f{false, -128, b.significand};  // in [1/2, 1)
  const double estimate = 1 / std::ldexp(static_cast<double>(static_cast<std::uint64_t>(b.significand >> 64)), -64);
  Wide y = Normalised(false, -62, static_cast<std::uint64_t>(std::ldexp(estimate, 62)));
  for (int step = 0; step < 3; ++step) y = y * (kTwo - f * y);
  Wide q = a * y;
  q.negative = a.negative != b.negative;
  return Scaled(q, -(b.exponent + 128));
}

// True once a term of a series no longer reaches the sum's 130th bit.
bool Negligible(Wide term, Wide sum) { return term.significand == 0 || term.exponent < sum.exponent - 130; }

Wide SineSeries(Wide r) {
  const Wide r2 = r * r;
  Wide sum = r;
  Wide term = r;
  for (std::uint32_t n = 1; n < 60; ++n) {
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
  for (std::uint32_t n = 1; n < 60; ++n) {
    term = Negated(DividedBy(term * r2, (2 * n - 1) * (2 * n)));
    if (Negligible(term, sum)) break;
    sum = sum + term;
  }
  return sum;
}

// A 320-bit whole number, its lowest 64 bits first.
using Bits320 = std::array<std::uint64_t, 5>;

bool BitAt(const Bits320& p, int position) {
  return position >= 0 && position < 320 && ((p[position / 64] >> (position % 64)) & 1) != 0;
}

// Bits low to low + 63; those outside the number are 0.
std::uint64_t Bits64(const Bits320& p, int low) {
  if (low >= 320 || low <= -64) return 0;
  if (low < 0) return p[0] << -low;
  const int word = low / 64;
  const int offset = low % 64;
  std::uint64_t r = p[word] >> offset;
  if (offset != 0 && word + 1 < 5) r |= p[word + 1] << (64 - offset);
  return r;
}

// 64 bits of 2/pi from the one of weight 2^-first on.
std::uint64_t TwoOverPiBits(int first) {
  const int index = first - 1;
  const int word = index / 64;
  const int offset = index % 64;
  std::uint64_t r = kTwoOverPi[word] << offset;
  if (offset != 0) r |= kTwoOverPi[word + 1] >> (64 - offset);
  return r;
}

struct Reduced {
  unsigned quadrant = 0;  // x = (quadrant + 4j) pi/2 + r
  Wide r;                 // |r| <= pi/4
};

// x >= 0, finite. x * 2/pi is taken modulo 4 from a window of 256 bits of
// 2/pi: the bits before it contribute multiples of 4, those after it less
// than 2^-190; the fraction keeps its 128 leading bits wherever it starts.
Reduced Reduce(SoftExt x) {
  if (static_cast<double>(x) < 0.78) return {0, FromExt(x)};
  const std::uint64_t m = x.Significand();
  const int e = x.LowExponent();
  const int first = std::max(1, e - 1);
  Bits320 p{};
  U128 carry = 0;
  for (int j = 0; j < 4; ++j) {  // the window's lowest 64 bits first
    const U128 t = U128{m} * TwoOverPiBits(first + 64 * (3 - j)) + carry;
    p[j] = static_cast<std::uint64_t>(t);
    carry = t >> 64;
  }
  p[4] = static_cast<std::uint64_t>(carry);
  const int scale = e - (first + 255);  // x * 2/pi = p * 2^scale, modulo 4
  const int point = -scale;             // where the units are
  Reduced result;
  result.quadrant = (BitAt(p, point) ? 1u : 0u) | (BitAt(p, point + 1) ? 2u : 0u);
  const bool above_half = BitAt(p, point - 1);
  Bits320 fraction{};
  for (int w = 0; w < 5; ++w) {
    const int low = 64 * w;
    const std::uint64_t keep = low + 64 <= point ? ~std::uint64_t{0}
                               : low >= point   ? 0
                                                : (std::uint64_t{1} << (point - low)) - 1;
    fraction[w] = p[w] & keep;
  }
  if (above_half) {  // f - 1 = -(2^point - p) 2^scale
    std::uint64_t borrow = 1;
    for (int w = 0; w < 5; ++w) {
      const std::uint64_t inverted = ~fraction[w];
      fraction[w] = inverted + borrow;
      borrow = borrow != 0 && fraction[w] == 0 ? 1 : 0;
      const int low = 64 * w;
      if (low + 64 > point) fraction[w] &= low >= point ? 0 : (std::uint64_t{1} << (point - low)) - 1;
    }
    ++result.quadrant;
  }
  result.quadrant &= 3;
  int lead = -1;
  for (int w = 4; w >= 0 && lead < 0; --w) {
    if (fraction[w] != 0) lead = 64 * w + 63 - std::countl_zero(fraction[w]);
  }
  if (lead < 0) return result;
  const int low = lead - 127;
  const Wide f{above_half, low + scale, Join(Bits64(fraction, low + 64), Bits64(fraction, low))};
  result.r = f * kHalfPi;
  return result;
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
  const Reduced reduced = Reduce(x.Negative() ? -x : x);
  Wide v = (reduced.quadrant & 1) != 0 ? CosineSeries(reduced.r) : SineSeries(reduced.r);
  if ((reduced.quadrant & 2) != 0) v = Negated(v);
  return ToExt(x.Negative() ? Negated(v) : v);
}

SoftExt SoftCos(SoftExt x) {
  if (x.IsNan()) return x + x;
  if (x.IsInfinite()) return SoftExt::DefaultNan();
  const Reduced reduced = Reduce(x.Negative() ? -x : x);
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
    if (Approximate(a) > 0.2679491924311227) {
      a = (a * kSqrt3 - kOne) / (a + kSqrt3);
      base = kSixthPi;
    }
    const Wide a2 = a * a;
    Wide sum = a;
    Wide power = a;
    for (std::uint32_t k = 3; k < 200; k += 2) {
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
  if (approximate > 12000) return SoftExt::Infinity();
  if (approximate < -12000) return SoftExt::Zero(false);
  const auto k = static_cast<std::int64_t>(std::round(approximate * std::numbers::log2e));
  const Wide r = FromExt(x) - FromWhole(k) * kLn2;
  Wide sum = kOne;
  Wide term = kOne;
  for (std::uint32_t n = 1; n < 60; ++n) {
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
  for (std::uint32_t k = 3; k < 200 && power.significand != 0; k += 2) {
    power = power * s2;
    const Wide term = DividedBy(power, k);
    if (Negligible(term, sum)) break;
    sum = sum + term;
  }
  return ToExt(Scaled(sum, 1) + FromWhole(e) * kLn2);
}

}  // namespace aprox
