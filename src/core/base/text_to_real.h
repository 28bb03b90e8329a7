// Conversion of a number typed into the control panel to a 64-bit real.
#pragma once

#include <string_view>

namespace aprox {

// Optional leading spaces, an optional sign ("+", "-" or the minus sign
// U+2212), digits with an optional "." or
// "," fraction and an optional exponent; independent of the process locale.
// An empty text gives 0. A text that is not wholly a number gives the value
// of its longest leading part that is one (0 when there is none). A number
// beyond the range of a 64-bit real raises FloatOverflow; one too small
// becomes 0 or a denormal.
double TextToReal(std::string_view text);

// The longest leading part of text that is a number, as TextToReal reads it
// (without the leading spaces); empty when there is none.
std::string_view LeadingNumber(std::string_view text);

// Whether TextToReal reads the whole text: a number with nothing after it but
// spaces, or a text of spaces only (read as 0, like the empty text). A number
// too large for a 64-bit real counts as a number.
bool IsWholeNumber(std::string_view text);

}  // namespace aprox
