// The fitted polynomial written in the formula language, so that it can be
// drawn as the given function f(x) and compared with a later fit.
#pragma once

#include <string>

#include "fit/least_squares.h"

namespace aprox {

// P(x) from the highest power down: "c*x^n", "c*x" and "c" joined by "+"
// and "-", a negative first term led by "-", terms with a zero coefficient
// left out ("0" when every one is zero). Each coefficient is rounded to a
// 64-bit real and written without an exponent, which the formula language
// lacks, in the fewest digits that the formula engine reads back as exactly
// that real; the largest and smallest reals take over 300 characters each.
// A coefficient beyond the range of a 64-bit real is an overflow.
// At degree 10 the formula compiles to at most 60 items.
std::string FitFormula(const LeastSquares& fit);

}  // namespace aprox
