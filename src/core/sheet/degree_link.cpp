/*
 * Reads the degree back out of a link by requiring the prefix kDegreeLink and then nothing but a
 * number.
 */
#include "sheet/degree_link.h"

#include <charconv>

#include "sheet/result_html.h"

namespace aprox {

std::optional<int> DegreeOfLink(std::string_view link) {
  if (!link.starts_with(kDegreeLink)) return std::nullopt;
  const std::string_view digits = link.substr(kDegreeLink.size());
  int degree = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), degree);
  // Rejects "3x", an empty rest, overflow, and "-0", which would parse as 0.
  if (error != std::errc{} || end != digits.data() + digits.size() || digits.starts_with('-')) return std::nullopt;
  return degree;
}

}  // namespace aprox
