#include "draw/surface.h"

#include <algorithm>
#include <cstddef>

namespace aprox {

void Surface::SetImageSize(std::int32_t width, std::int32_t height) {
  width_ = std::max<std::int32_t>(width, 0);
  height_ = std::max<std::int32_t>(height, 0);
  bytes_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3, 0);
}

// The first row is written pixel by pixel and copied into the others.
void Surface::FillImage(Rgb color) {
  if (height_ > 0) {
    std::uint8_t* first = ScanLine(0);
    for (std::int32_t c = 0; c < width_; ++c) {
      first[3 * c] = color.blue;
      first[3 * c + 1] = color.green;
      first[3 * c + 2] = color.red;
    }
    for (std::int32_t r = 1; r < height_; ++r) std::copy_n(first, BytesPerLine(), ScanLine(r));
  }
}

}  // namespace aprox
