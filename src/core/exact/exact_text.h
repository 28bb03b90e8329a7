// Exact numbers as the user reads them: rounded once to a number of
// significant digits, and how many of a computed value's digits are right.
#pragma once

#include <string>

#include "exact/exact_fit.h"

namespace aprox::exact {

// The digits of the exact solution that are shown and written.
inline constexpr int kExactDigits = 20;
// The most correct digits counted: an extended real carries about 19.
inline constexpr int kMostCorrectDigits = 19;

// The value correctly rounded (to nearest, ties to even) to the given number
// of significant digits, all of them written, trailing zeros too:
// "0.98571428571428571429", "1.0000000000000000000", "12340" (4 digits),
// "-2.5000000000000000000e-7" (an exponent below -5 and from 21 on).
std::string SignificantText(const Fraction& value, int digits);

// floor(-log10(error / size)) clipped to 0..19 (error, size >= 0): 19 when
// the error is 0, 0 when the size is 0 and the error is not.
int DigitsOfError(const Fraction& error, const Fraction& size);

// Of the relative error: DigitsOfError(|computed - exact|, |exact|).
int CorrectDigits(const Fraction& computed, const Fraction& exact);

}  // namespace aprox::exact
