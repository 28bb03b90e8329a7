// The bounds of the control panel's inputs, the one place that defines them:
// the ranges of the two spin edits, the longest text of an edit and the most
// columns the point table keeps. The layout, the files, the pasted blocks and
// the session all take them from here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fit/least_squares.h"

namespace aprox {

inline constexpr std::int32_t kMinPointCount = 2;  // SpinEdit1
inline constexpr std::int32_t kMaxPointCount = 15;
inline constexpr std::int32_t kMinDegree = 1;  // SpinEdit2; up to kMaxDegree, the solver's largest

// The longest text an edit of the panel holds, in bytes of UTF-8.
inline constexpr std::size_t kMaxTextBytes = 32767;

// The most columns the point table keeps, the label column included; a
// larger column count is cut to it.
inline constexpr std::int32_t kMaxGridColCount = 1000;

}  // namespace aprox
