// The functions of the formula language on the software extended real,
// each within an ulp of the exact value: the square root rounded once, the
// others computed with 128-bit significands and rounded to nearest at the
// end. Arguments and results as the C library's long double functions take
// them: NaN for an argument outside the domain, an infinity where the value
// lies beyond the range, a pole's infinity for ln 0.
#pragma once

#include "base/soft_ext.h"

namespace aprox {

SoftExt SoftSqrt(SoftExt x);
SoftExt SoftSin(SoftExt x);
SoftExt SoftCos(SoftExt x);
SoftExt SoftAtan(SoftExt x);
SoftExt SoftExp(SoftExt x);
SoftExt SoftLn(SoftExt x);

}  // namespace aprox
