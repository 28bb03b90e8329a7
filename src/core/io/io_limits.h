// The bounds a file or a pasted block must keep: the panel's own bounds
// (panel_limits.h) and the size of what is read at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/const_text.h"
#include "base/panel_limits.h"

namespace aprox::io {

inline constexpr std::size_t kMegabyte = 1024 * 1024;
inline constexpr std::size_t kMaxInputBytes = 1 * kMegabyte;
static_assert(kMaxInputBytes % kMegabyte == 0, "the limit is written in whole megabytes");
// The limit as the messages write it: "1 MB", a no-break space.
inline constexpr auto kMaxInputSizeText = Joined(DecimalText<kMaxInputBytes / kMegabyte>(), "\u00A0MB");

// What a reader says of a file of size bytes: that it is over the limit, or
// nothing.
inline std::string SizeProblem(std::size_t size) {
  return size > kMaxInputBytes ? "soubor je větší než " + std::string(kMaxInputSizeText) : std::string();
}

}  // namespace aprox::io
