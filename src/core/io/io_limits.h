// The bounds a file or a pasted block must keep: the ranges of the panel's
// spin edits and the size of what is read at all.
#pragma once

#include <cstddef>
#include <cstdint>

namespace aprox::io {

inline constexpr std::size_t kMaxInputBytes = 1024 * 1024;  // 1 MB

inline constexpr std::int32_t kMinPointCount = 2;  // SpinEdit1
inline constexpr std::int32_t kMaxPointCount = 15;
inline constexpr std::int32_t kMinDegree = 1;  // SpinEdit2
inline constexpr std::int32_t kMaxDegree = 10;

}  // namespace aprox::io
