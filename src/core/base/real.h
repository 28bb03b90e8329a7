// Number types, colours and point records shared by the whole core.
#pragma once

#include <array>
#include <cfloat>
#include <cstdint>

#include "base/soft_ext.h"

#if defined(__EMSCRIPTEN__) || defined(APROX_SOFT_EXT)
#define APROX_EXT_IS_SOFT 1
#else
#define APROX_EXT_IS_SOFT 0
#endif

namespace aprox {

// The extended type: every intermediate result is computed in it and rounded
// to a 64-bit real (double) only where a value is stored. Where long double
// is not the x87's 80-bit format (WebAssembly), and on request, it is the
// same format computed in software.
#if APROX_EXT_IS_SOFT
using Ext = SoftExt;
#else
using Ext = long double;
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended type");
#endif

// A point in world coordinates; z is carried but never used.
struct TPoint3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

inline constexpr int kBufferSize = 801;
using PointBuffer = std::array<TPoint3, kBufferSize>;

// A colour as red, green, blue, the order every drawing operation takes.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kAxisColor{200, 0, 0};
inline constexpr Rgb kTableMarkerColor{0, 150, 0};
inline constexpr Rgb kMouseMarkerColor{0, 200, 0};
inline constexpr Rgb kFitColor{0, 0, 200};
inline constexpr Rgb kFunctionColor{150, 0, 0};
inline constexpr Rgb kResidualColor{255, 128, 0};
inline constexpr Rgb kExactColor{160, 0, 160};

}  // namespace aprox
