#include "draw/canvas.h"

#include <algorithm>
#include <cstdlib>

#include "draw/label_font.h"

namespace aprox {
namespace {

__extension__ using Wide = unsigned __int128;

// The minor-axis offset of step k on a line of n major steps and d minor
// steps (0 <= k <= n, d <= n): k * d / n rounded to the nearest integer,
// an exact half toward the start point. Exact for any 32-bit end points.
std::int64_t MinorOffset(std::int64_t k, std::int64_t d, std::int64_t n) {
  const Wide numerator = Wide(2) * Wide(static_cast<std::uint64_t>(k)) * Wide(static_cast<std::uint64_t>(d)) +
                         Wide(static_cast<std::uint64_t>(n)) - 1;
  return static_cast<std::int64_t>(numerator / (Wide(2) * Wide(static_cast<std::uint64_t>(n))));
}

// The pixels of the line from `from` up to, but not including, `to`, clipped
// to the surface. Only the steps whose major coordinate lies on the surface
// are visited, so far-away end points cost nothing extra.
void PenLine(Surface& surface, PixelPoint from, PixelPoint to, Rgb color) {
  const std::int64_t dx = std::int64_t{to.column} - from.column;
  const std::int64_t dy = std::int64_t{to.row} - from.row;
  const bool x_major = std::abs(dx) >= std::abs(dy);
  const std::int64_t major_start = x_major ? from.column : from.row;
  const std::int64_t minor_start = x_major ? from.row : from.column;
  const std::int64_t major_delta = x_major ? dx : dy;
  const std::int64_t minor_delta = x_major ? dy : dx;
  const std::int64_t steps = std::abs(major_delta);
  if (steps == 0) return;
  const std::int64_t major_step = major_delta > 0 ? 1 : -1;
  const std::int64_t minor_step = minor_delta >= 0 ? 1 : -1;
  const std::int64_t major_extent = x_major ? surface.Width() : surface.Height();

  // Steps k in [0, steps - 1] with major_start + major_step * k in [0, major_extent - 1].
  std::int64_t k_first = 0;
  std::int64_t k_last = steps - 1;
  if (major_step > 0) {
    k_first = std::max(k_first, -major_start);
    k_last = std::min(k_last, major_extent - 1 - major_start);
  } else {
    k_first = std::max(k_first, major_start - (major_extent - 1));
    k_last = std::min(k_last, major_start);
  }
  for (std::int64_t k = k_first; k <= k_last; ++k) {
    const std::int64_t major = major_start + major_step * k;
    const std::int64_t minor = minor_start + minor_step * MinorOffset(k, std::abs(minor_delta), steps);
    const std::int64_t column = x_major ? major : minor;
    const std::int64_t row = x_major ? minor : major;
    if (column >= 0 && column < surface.Width() && row >= 0 && row < surface.Height()) {
      surface.SetPixel(static_cast<std::int32_t>(column), static_cast<std::int32_t>(row), color);
    }
  }
}

}  // namespace

void Canvas::LineTo(std::int32_t column, std::int32_t row) {
  PenLine(surface_, pos_, {column, row}, pen_);
  pos_ = {column, row};
  repaint_.Repaint();
}

void Canvas::TextOut(std::int32_t column, std::int32_t row, std::string_view text) {
  const std::int64_t left = column;
  const std::int64_t top = row;
  const std::int64_t x_first = std::max<std::int64_t>(0, -left);
  const std::int64_t x_end = std::min<std::int64_t>(LabelTextWidth(text), surface_.Width() - left);
  const std::int64_t y_first = std::max<std::int64_t>(0, -top);
  const std::int64_t y_end = std::min<std::int64_t>(kLabelCellHeight, surface_.Height() - top);
  for (std::int64_t y = y_first; y < y_end; ++y) {
    for (std::int64_t x = x_first; x < x_end; ++x) {
      const char character = text[static_cast<std::size_t>(x / kLabelAdvance)];
      const bool inked =
          LabelGlyphPixel(character, static_cast<std::int32_t>(x % kLabelAdvance), static_cast<std::int32_t>(y));
      surface_.SetPixel(static_cast<std::int32_t>(left + x), static_cast<std::int32_t>(top + y),
                        inked ? font_ : kWhite);
    }
  }
  repaint_.Repaint();
}

}  // namespace aprox
