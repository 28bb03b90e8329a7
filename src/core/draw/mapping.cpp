/*
 * Converts between world coordinates and pixels with one scale and one offset per axis,
 * calculating in Ext and storing doubles. SetWindow must run first, since the scales start at 0
 * and WorldX and WorldY divide by them.
 */
#include "draw/mapping.h"

#include <cmath>
#include <limits>

#include "base/arith_fault.h"
#include "base/ext_math.h"
#include "base/real.h"

namespace aprox {
namespace {

// Truncates toward zero; values beyond the 32-bit range saturate, which
// keeps them off the surface.
std::int32_t TruncatedPixel(Ext value) {
  constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
  // NaN compares false with both bounds, so without its own test it would reach the cast.
  if (IsNan(value) || value <= static_cast<Ext>(kLowest)) return kLowest;
  if (value >= static_cast<Ext>(kHighest)) return kHighest;
  // Truncation takes -0.7 to 0, so a point less than a pixel beyond the left or top edge still
  // lands on that edge.
  return static_cast<std::int32_t>(Trunc(value));
}

}  // namespace

void Mapping::SetWindow(std::int32_t width, std::int32_t height, double x1, double x2, double y1, double y2) {
  ScaleX = ToReal64(Quotient(static_cast<Ext>(width), static_cast<Ext>(x2) - static_cast<Ext>(x1)));
  ScaleY = ToReal64(Quotient(static_cast<Ext>(height), static_cast<Ext>(y2) - static_cast<Ext>(y1)));
  // Uses the scale as stored: width 500 and x from -5 to 5 give ScaleX 50 and OffsetX 250, so x =
  // 5 maps to 500.
  OffsetX = ToReal64(-static_cast<Ext>(x1) * static_cast<Ext>(ScaleX));
  OffsetY = ToReal64(static_cast<Ext>(y2) * static_cast<Ext>(ScaleY));
}

std::int32_t Mapping::ScreenX(double x) const {
  return TruncatedPixel(static_cast<Ext>(ScaleX) * static_cast<Ext>(x) + static_cast<Ext>(OffsetX));
}

std::int32_t Mapping::ScreenY(double y) const {
  return TruncatedPixel(static_cast<Ext>(OffsetY) - static_cast<Ext>(ScaleY) * static_cast<Ext>(y));
}

double Mapping::WorldX(std::int32_t column) const {
  return ToReal64(Quotient(static_cast<Ext>(column) - static_cast<Ext>(OffsetX), ScaleX));
}

double Mapping::WorldY(std::int32_t row) const {
  return ToReal64(Quotient(static_cast<Ext>(OffsetY) - static_cast<Ext>(row), ScaleY));
}

}  // namespace aprox
