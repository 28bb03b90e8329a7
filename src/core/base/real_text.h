// Real numbers written as text, with a decimal point whatever the process
// locale.
#pragma once

#include <string>

#include "real.h"

namespace aprox {

// The shortest text that reads back as the same 64-bit real, with an
// exponent where that is shorter: "5.1", "-0.02", "1e+300".
std::string ShortestText(double value);

// The shortest text without an exponent that reads back as the same 64-bit
// real: "5.1", "0.00001", "100000000000000000000". Up to 309 digits before
// the point for the largest reals, and up to 326 characters after it for the
// smallest.
std::string FixedText(double value);

// An extended value to 17 significant digits, trailing zeros left out, with
// an exponent for very large and very small magnitudes.
std::string SignificantText(Ext value);

}  // namespace aprox
