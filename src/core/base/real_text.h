// Real numbers written as text, the one number format of everything the
// program shows: a decimal point whatever the process locale, as the formula
// language and the files read it.
#pragma once

#include <string>
#include <string_view>

#include "base/real.h"

namespace aprox {

// The shortest text that reads back as the same 64-bit real, with an
// exponent where that is shorter: "5.1", "-0.02", "1e+300".
std::string ShortestText(double value);

// The shortest text without an exponent that reads back as the same 64-bit
// real: "5.1", "0.00001", "100000000000000000000". Up to 309 digits before
// the point for the largest reals, and up to 326 characters after it for the
// smallest.
std::string FixedText(double value);

// The shortest text that reads back as the same extended real, with an
// exponent where that is shorter: "0.98571428571428571428", "1.47e-28".
std::string ShortestExtText(Ext value);

// An extended value rounded to the given number of significant digits,
// trailing zeros left out, with an exponent where that is shorter; for
// estimates, whose further digits mean nothing.
std::string RoundedText(Ext value, int digits);

// A number written by the functions above as Czech prose writes it: a
// decimal comma, a minus sign and an exponent as a power of ten,
// "-1.62878e+77" as "−1,62878 · 10⁷⁷". Only for sentences: a text meant to be
// typed back keeps the point.
std::string ProseText(std::string_view number);

}  // namespace aprox
