// The bounds a file or a pasted block must keep: the panel's own bounds
// (panel_limits.h) and the size of what is read at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/panel_limits.h"

namespace aprox::io {

inline constexpr std::size_t kMaxInputBytes = 1024 * 1024;
inline constexpr std::string_view kMaxInputSizeText = "1\u00A0MB";  // as the messages write it

// What a reader says of a file of size bytes: that it is over the limit, or
// nothing.
inline std::string SizeProblem(std::size_t size) {
  return size > kMaxInputBytes ? "soubor je větší než " + std::string(kMaxInputSizeText) : std::string();
}

}  // namespace aprox::io
