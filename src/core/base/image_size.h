// The picture's size in pixels, one number for its width and height, and as
// the texts write it.
#pragma once

#include <cstdint>

#include "base/const_text.h"

namespace aprox {

inline constexpr std::int32_t kImageSize = 500;
// The picture's size as the texts write it: "500 × 500", no-break spaces.
inline constexpr auto kImageSizeText = Joined(DecimalText<kImageSize>(), "\u00A0×\u00A0", DecimalText<kImageSize>());

}  // namespace aprox
