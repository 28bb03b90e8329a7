// The slowest formula the compiler accepts, for the benchmarks.
#pragma once

#include <string>

namespace aprox::bench {

// As many powers as the formula's 255 items hold (three items for the
// first, four for each further "+a^b"), each with a base that does not
// settle and a whole exponent that takes the longest way through IntPower.
inline std::string WorstCaseFormula() {
  const std::string power = "0.9999999^2000000000";
  std::string text = power;
  for (int k = 1; k < 64; ++k) {
    text += '+';
    text += power;
  }
  return text;
}

}  // namespace aprox::bench
