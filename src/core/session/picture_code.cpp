/*
 * Packs a surface's pixels into five-byte runs and unpacks them again. Both ways treat the pixels
 * as one unbroken block of three bytes a pixel, so a run may pass from the end of one row into the
 * next. The code carries no size of its own: the surface handed to the decoder decides where
 * writing stops.
 */
#include "session/picture_code.h"

namespace aprox {

namespace {

constexpr std::size_t kMaxRun = 65536;

std::size_t PixelCount(const Surface& surface) {
  return static_cast<std::size_t>(surface.Width()) * static_cast<std::size_t>(surface.Height());
}

}  // namespace

std::vector<std::uint8_t> CodePicture(const Surface& surface) {
  std::vector<std::uint8_t> code;
  const std::uint8_t* pixel = surface.Bits();
  const std::size_t count = PixelCount(surface);
  for (std::size_t i = 0; i < count;) {
    const std::uint8_t* first = pixel + 3 * i;
    const auto same = [first](const std::uint8_t* p) {
      return p[0] == first[0] && p[1] == first[1] && p[2] == first[2];
    };
    std::size_t run = 1;
    while (i + run < count && run < kMaxRun && same(pixel + 3 * (i + run))) ++run;
    // A run of 300 is kept as 299 = 0x012B, so 0x2B comes first, then 0x01. The longest run,
    // 65536, becomes 0xFFFF and just fits.
    code.push_back(static_cast<std::uint8_t>((run - 1) & 0xFF));
    code.push_back(static_cast<std::uint8_t>((run - 1) >> 8));
    code.insert(code.end(), first, first + 3);
    i += run;
  }
  code.shrink_to_fit();
  return code;
}

void DecodePicture(const std::vector<std::uint8_t>& code, Surface& surface) {
  if (PixelCount(surface) == 0) return;
  std::uint8_t* out = surface.ScanLine(0);
  std::uint8_t* const end = out + 3 * PixelCount(surface);
  // A tail shorter than five bytes is ignored.
  for (std::size_t at = 0; at + 5 <= code.size() && out < end; at += 5) {
    const std::size_t run = (code[at] | (static_cast<std::size_t>(code[at + 1]) << 8)) + 1;
    for (std::size_t k = 0; k < run && out < end; ++k, out += 3) {
      out[0] = code[at + 2];
      out[1] = code[at + 3];
      out[2] = code[at + 4];
    }
  }
}

}  // namespace aprox
