/*
 * Parses through fast_float into a local and then turns infinite or vanished results into range
 * errors, so value changes only on success.
 */
#include "base/chars_to_real.h"

#include <fast_float/fast_float.h>
#include <cmath>
#include <system_error>

namespace aprox {

std::from_chars_result CharsToReal(const char* first, const char* last, double& value, std::chars_format format) {
  double read = 0;
  const fast_float::from_chars_result result = fast_float::from_chars(
      first, last, read,
      format == std::chars_format::fixed ? fast_float::chars_format::fixed : fast_float::chars_format::general);
  if (result.ec != std::errc{}) return {result.ptr, result.ec};
  bool nonzero_digit = false;
  // Stops at the exponent, whose digits do not make a number nonzero: "0e5" is a real zero,
  // "1e-400" one that underflowed.
  for (const char* p = first; p != result.ptr && *p != 'e' && *p != 'E'; ++p) {
    if (*p >= '1' && *p <= '9') nonzero_digit = true;
  }
  if (std::isinf(read) || (read == 0 && nonzero_digit)) return {result.ptr, std::errc::result_out_of_range};
  value = read;
  return {result.ptr, std::errc{}};
}

}  // namespace aprox
