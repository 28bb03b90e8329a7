// Helpers for the drawing tests: a surface in one colour and the set of
// pixels that differ from it.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "base/real.h"
#include "draw/surface.h"

namespace aprox::testing {

using PixelSet = std::set<std::pair<std::int32_t, std::int32_t>>;  // (column, row)

inline Surface FilledSurface(std::int32_t width, std::int32_t height, Rgb color = kWhite) {
  Surface surface;
  surface.SetImageSize(width, height);
  surface.FillImage(color);
  return surface;
}

inline PixelSet PixelsNotOf(const Surface& surface, Rgb background = kWhite) {
  PixelSet pixels;
  for (std::int32_t r = 0; r < surface.Height(); ++r) {
    for (std::int32_t c = 0; c < surface.Width(); ++c) {
      if (!(surface.Pixel(c, r) == background)) pixels.insert({c, r});
    }
  }
  return pixels;
}

inline bool SameBytes(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (std::int32_t r = 0; r < a.Height(); ++r) {
    for (std::int32_t c = 0; c < a.Width(); ++c) {
      if (!(a.Pixel(c, r) == b.Pixel(c, r))) return false;
    }
  }
  return true;
}

}  // namespace aprox::testing
