#include "draw/surface.h"

#include <algorithm>
#include <cstddef>

namespace aprox {

void Surface::SetImageSize(std::int32_t width, std::int32_t height) {
  width_ = std::max<std::int32_t>(width, 0);
  height_ = std::max<std::int32_t>(height, 0);
  bytes_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3, 0);
}

void Surface::FillImage(Rgb color) {
  for (std::int32_t r = 0; r < height_; ++r) {
    std::uint8_t* row = ScanLine(r);
    for (std::int32_t c = 0; c < width_; ++c) {
      row[3 * c] = color.blue;
      row[3 * c + 1] = color.green;
      row[3 * c + 2] = color.red;
    }
  }
  Repaint();
}

}  // namespace aprox
