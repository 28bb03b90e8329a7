// The 24-bit drawing surface: rows of pixels, three bytes each in the order
// blue, green, red. The shell shows these bytes as they are; what it is asked
// to show when is kept beside the surface (draw/surface_repaint.h).
#pragma once

#include <cstdint>
#include <vector>

#include "base/real.h"

namespace aprox {

class Surface {
 public:
  // Sizes the surface; every pixel starts black (all bytes 0).
  void SetImageSize(std::int32_t width, std::int32_t height);
  // Every pixel in one colour.
  void FillImage(Rgb color);

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  std::int32_t BytesPerLine() const { return width_ * 3; }
  bool Inside(std::int32_t column, std::int32_t row) const {
    return column >= 0 && column < width_ && row >= 0 && row < height_;
  }

  std::uint8_t* ScanLine(std::int32_t row) { return bytes_.data() + static_cast<std::size_t>(row) * BytesPerLine(); }
  const std::uint8_t* ScanLine(std::int32_t row) const {
    return bytes_.data() + static_cast<std::size_t>(row) * BytesPerLine();
  }
  const std::uint8_t* Bits() const { return bytes_.data(); }

  // Writes one pixel; the caller has checked that it is inside.
  void SetPixel(std::int32_t column, std::int32_t row, Rgb color) {
    std::uint8_t* p = ScanLine(row) + 3 * column;
    p[0] = color.blue;
    p[1] = color.green;
    p[2] = color.red;
  }
  Rgb Pixel(std::int32_t column, std::int32_t row) const {
    const std::uint8_t* p = ScanLine(row) + 3 * column;
    return Rgb{p[2], p[1], p[0]};
  }

  friend bool operator==(const Surface&, const Surface&) = default;

 private:
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace aprox
