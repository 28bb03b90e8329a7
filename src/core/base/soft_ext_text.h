// The software extended real as text, as printf's %.*Lg writes the 80-bit
// long double in the C locale: the exact value rounded to the given number
// of significant digits, ties to even.
#pragma once

#include <string>

#include "base/soft_ext.h"

namespace aprox {

// The fixed layout for a decimal exponent from -4 to digits - 1, the
// scientific one otherwise; trailing zeros left out.
std::string GeneralText(SoftExt value, int digits);

}  // namespace aprox
