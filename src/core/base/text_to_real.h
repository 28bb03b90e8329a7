// Conversion of a number typed into the control panel to a 64-bit real.
#pragma once

#include <string_view>

namespace aprox {

// Optional leading spaces, an optional sign, digits with an optional "."
// fraction and an optional exponent; independent of the process locale.
// An empty text gives 0. A text that is not wholly a number gives the value
// of its longest leading part that is one (0 when there is none). A number
// beyond the range of a 64-bit real raises FloatOverflow; one too small
// becomes 0 or a denormal.
double TextToReal(std::string_view text);

}  // namespace aprox
