// Decimal digits times a power of ten laid out as printf lays out a real in
// the C locale.
#pragma once

#include <cstdint>
#include <string>

namespace aprox {

// The exact value of significand * 2^power_of_two in decimal: its digits,
// and the power of ten of the last one as the result.
int ExactDigits(std::uint64_t significand, int power_of_two, std::string& digits);

// digits * 10^exponent written out without an exponent: "1200", "0.012".
std::string FixedLayout(const std::string& digits, int exponent);

// digits * 10^exponent as d.ddde+XX, the exponent with two digits at least:
// "1.2e+03", "1e-300".
std::string ScientificLayout(const std::string& digits, int exponent);

}  // namespace aprox
