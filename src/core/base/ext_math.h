// The functions the core applies to extended values, under one name for
// either form of Ext: for the hardware's long double they are the C
// library's, for the software type its own.
#pragma once

#include <cfloat>
#include <cmath>

#include "base/real.h"

#if APROX_EXT_IS_SOFT
#include "base/soft_ext_math.h"
#endif

namespace aprox {

#if APROX_EXT_IS_SOFT

inline constexpr Ext kExtMax = std::numeric_limits<Ext>::max();
inline constexpr Ext Abs(Ext x) { return x.Negative() ? -x : x; }
inline constexpr bool IsNan(Ext x) { return x.IsNan(); }
inline constexpr bool IsFinite(Ext x) { return x.IsFinite(); }
inline constexpr Ext Trunc(Ext x) { return x.Trunc(); }
inline Ext Sqrt(Ext x) { return SoftSqrt(x); }
inline Ext Sin(Ext x) { return SoftSin(x); }
inline Ext Cos(Ext x) { return SoftCos(x); }
inline Ext Atan(Ext x) { return SoftAtan(x); }
inline Ext Exp(Ext x) { return SoftExp(x); }
inline Ext Ln(Ext x) { return SoftLn(x); }

#else

inline constexpr Ext kExtMax = LDBL_MAX;
inline Ext Abs(Ext x) { return std::fabs(x); }
inline bool IsNan(Ext x) { return std::isnan(x); }
inline bool IsFinite(Ext x) { return x <= LDBL_MAX && x >= -LDBL_MAX; }
inline Ext Trunc(Ext x) { return std::trunc(x); }
inline Ext Sqrt(Ext x) { return std::sqrt(x); }
inline Ext Sin(Ext x) { return std::sin(x); }
inline Ext Cos(Ext x) { return std::cos(x); }
inline Ext Atan(Ext x) { return std::atan(x); }
inline Ext Exp(Ext x) { return std::exp(x); }
inline Ext Ln(Ext x) { return std::log(x); }

#endif

}  // namespace aprox
