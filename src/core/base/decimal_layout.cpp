/*
 * Turns a binary significand and exponent into exact decimal digits by big-number multiplication,
 * and lays digit strings out with a point or an exponent. ExactDigits yields digits and a power of
 * ten, the pair that both layouts take. The layouts work on text alone: they neither round nor add
 * a sign.
 */
#include "base/decimal_layout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace aprox {
namespace {

// A whole number in base 10^9, its lowest limb first.
class Decimal {
 public:
  explicit Decimal(std::uint64_t value) {
    // Runs at least once, so that zero still gets the one limb Digits needs.
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  // Times factor^count, in steps that keep a limb's product within 64 bits.
  void MultiplyByPower(std::uint64_t factor, int count) {
    while (count > 0) {
      std::uint64_t step = 1;
      // The step ends at 2^30 for factor 2 and at 5^13 for factor 5; times a limb below 10^9, plus
      // the carry, it stays under 2^64.
      for (; count > 0 && step * factor < (std::uint64_t{1} << 31); --count) step *= factor;
      Multiply(step);
    }
  }

  std::string Digits() const {
    std::string text = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string limb = std::to_string(limbs_[i]);
      // Restores the zeros to_string drops: limbs 5 and 1 give "1000000005".
      text += std::string(9 - limb.size(), '0') + limb;
    }
    return text;
  }

 private:
  static constexpr std::uint64_t kBase = 1000000000;

  void Multiply(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t t = limb * factor + carry;
      limb = static_cast<std::uint32_t>(t % kBase);
      carry = t / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }

  std::vector<std::uint32_t> limbs_;
};

}  // namespace

int ExactDigits(std::uint64_t significand, int power_of_two, std::string& digits) {
  // m 2^e is a whole number for e >= 0 and m 5^-e 10^e otherwise.
  Decimal whole(significand);
  if (power_of_two >= 0) {
    whole.MultiplyByPower(2, power_of_two);
  } else {
    // 3 * 2^-2 becomes 3 * 25 = 75 with exponent -2, that is 0.75.
    whole.MultiplyByPower(5, -power_of_two);
  }
  digits = whole.Digits();
  return std::min(power_of_two, 0);
}

std::string FixedLayout(const std::string& digits, int exponent) {
  if (exponent >= 0) return digits + std::string(static_cast<std::size_t>(exponent), '0');
  // "1234" with -2 gives 2, so "12.34"; "12" with -3 gives -1, so one zero goes in front: "0.012".
  const int before_point = static_cast<int>(digits.size()) + exponent;
  if (before_point > 0) {
    const auto split = static_cast<std::size_t>(before_point);
    return digits.substr(0, split) + "." + digits.substr(split);
  }
  return "0." + std::string(static_cast<std::size_t>(-before_point), '0') + digits;
}

std::string ScientificLayout(const std::string& digits, int exponent) {
  // The first digit's power of ten: "12" with exponent 2 gives 2 + 2 - 1 = 3, hence "1.2e+03".
  const int power = exponent + static_cast<int>(digits.size()) - 1;
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  text += power < 0 ? "e-" : "e+";
  const std::string magnitude = std::to_string(power < 0 ? -power : power);
  if (magnitude.size() < 2) text += '0';
  return text + magnitude;
}

}  // namespace aprox
