/*
 * Builds the panel's fonts from one family, sized in pixels so that text fits the pixel layout at
 * any screen density.
 */
#include "app_fonts.h"

namespace aprox {

namespace {

constexpr const char* kFamily = "DejaVu Sans Condensed";

QFont FontOf(int pixelSize, QFont::Weight weight) {
  QFont font(kFamily);
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

}  // namespace

QFont PanelFont() { return FontOf(10, QFont::Normal); }

QFont BoldFont() { return FontOf(13, QFont::Bold); }

}  // namespace aprox
