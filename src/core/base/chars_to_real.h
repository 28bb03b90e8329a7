// Reading a 64-bit real from characters, locale-independent and the same on
// every standard library: std::from_chars's contract for double.
#pragma once

#include <charconv>

namespace aprox {

// Reads the longest prefix of [first, last) that is a number in the format
// given (general: with an optional exponent; fixed: without), correctly
// rounded. Its result as std::from_chars gives it: invalid_argument when no
// number begins at first; result_out_of_range, value unchanged, when the
// number lies beyond the range of a 64-bit real or is nonzero but rounds to
// zero.
std::from_chars_result CharsToReal(const char* first, const char* last, double& value, std::chars_format format);

}  // namespace aprox
