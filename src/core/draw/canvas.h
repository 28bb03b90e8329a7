// The pen-and-text canvas over the surface, used by the axes: a pen line sets
// the pixels from the move-to point up to, but not including, the line-to
// point, clipped to the surface; text is written in the label font
// (draw/label_font.h) over a solid white box that covers the text's cells,
// clipped to the surface. Both ask for a repaint.
//
// End points and text corners may lie anywhere in the 32-bit range; only the
// part on the surface costs time.
#pragma once

#include <cstdint>
#include <string_view>

#include "draw/raster.h"
#include "draw/surface.h"
#include "draw/surface_repaint.h"

namespace aprox {

class Canvas {
 public:
  Canvas(Surface& surface, SurfaceRepaint& repaint) : surface_(surface), repaint_(repaint) {}

  void SetPenColor(Rgb color) { pen_ = color; }
  void SetFontColor(Rgb color) { font_ = color; }
  void MoveTo(std::int32_t column, std::int32_t row) { pos_ = {column, row}; }
  // The pixel in each step along the longer direction, the other coordinate
  // rounded to the nearest pixel (an exact half toward the move-to point).
  // The pen then stands at (column, row).
  void LineTo(std::int32_t column, std::int32_t row);
  // Writes text with its top-left corner at (column, row).
  void TextOut(std::int32_t column, std::int32_t row, std::string_view text);

 private:
  Surface& surface_;
  SurfaceRepaint& repaint_;
  Rgb pen_{};
  Rgb font_{};
  PixelPoint pos_{};
};

}  // namespace aprox
