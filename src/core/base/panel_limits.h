// The bounds of the control panel's inputs, the one place that defines them:
// the ranges of the two spin edits and the most columns the point table
// keeps. The layout, the files, the pasted blocks and the session all take
// them from here; the longest text is io/text_length.h's.
#pragma once

#include <cstdint>

#include "base/const_text.h"

namespace aprox {

inline constexpr std::int32_t kMinPointCount = 2;  // SpinEdit1
inline constexpr std::int32_t kMaxPointCount = 15;
inline constexpr std::int32_t kMinDegree = 1;  // SpinEdit2
// The highest degree, which also sizes the least-squares working set.
inline constexpr std::int32_t kMaxDegree = 10;

// The ranges as the help texts write them: "2 až 15", "1 až 10".
inline constexpr auto kPointCountRangeText =
    Joined(DecimalText<kMinPointCount>(), " až ", DecimalText<kMaxPointCount>());
inline constexpr auto kDegreeRangeText = Joined(DecimalText<kMinDegree>(), " až ", DecimalText<kMaxDegree>());

// The most columns the point table keeps, the label column included; a
// larger column count is cut to it.
inline constexpr std::int32_t kMaxGridColCount = 1000;

}  // namespace aprox
