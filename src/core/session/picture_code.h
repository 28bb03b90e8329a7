// The plot's picture kept small for the history of steps: the surface's
// bytes as runs of equal pixels. A plot is mostly white rows crossed by a few
// lines, so a picture of 750 000 bytes codes to a few ten thousand.
#pragma once

#include <cstdint>
#include <vector>

#include "draw/surface.h"

namespace aprox {

// Each run is its length less one (two bytes, low byte first) and the
// pixel's three bytes; a run holds at most 65 536 pixels.
std::vector<std::uint8_t> CodePicture(const Surface& surface);

// Writes the coded pixels back into a surface of the size they came from.
void DecodePicture(const std::vector<std::uint8_t>& code, Surface& surface);

}  // namespace aprox
