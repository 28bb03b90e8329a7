// The small bitmap font of the axis labels: the same pixels on every machine,
// no anti-aliasing. It covers the characters the labels use: the digits,
// "-", "*" and the space; any other character is a blank cell.
//
// Each character occupies a cell 6 pixels wide (the advance) and 10 pixels
// high. Its glyph is 5 x 7 pixels: cell columns 0..4 and cell rows 1..7;
// cell column 5, cell row 0 and cell rows 8..9 are always background. A text
// of n characters covers n * 6 x 10 pixels from its top-left corner.
#pragma once

#include <cstdint>
#include <string_view>

namespace aprox {

inline constexpr std::int32_t kLabelAdvance = 6;
inline constexpr std::int32_t kLabelCellHeight = 10;
inline constexpr std::int32_t kLabelGlyphWidth = 5;
inline constexpr std::int32_t kLabelGlyphHeight = 7;
inline constexpr std::int32_t kLabelGlyphTop = 1;

// Whether the pixel at (column, row) of the character's cell is inked.
// Positions outside the cell are not inked.
bool LabelGlyphPixel(char character, std::int32_t column, std::int32_t row);

// The width in pixels of a text's cells.
std::int64_t LabelTextWidth(std::string_view text);

}  // namespace aprox
