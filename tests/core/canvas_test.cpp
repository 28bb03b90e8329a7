/*
 * Checks pen lines and label text on small surfaces by comparing the exact sets of pixels they
 * change. PenPixels draws one line on a fresh surface, and the result is held against a written
 * list or against SteppedPenLine, which walks the line pixel by pixel. Text is checked by
 * ExpectText, which works out the colour of each pixel from the font's own glyphs. Much of the
 * attention goes to clipping, where off-surface coordinates must neither shift the visible part
 * nor overflow.
 */
#include "draw/canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "base/real.h"
#include "draw/label_font.h"
#include "surface_pixels.h"

namespace aprox {
namespace {

using testing::FilledSurface;
using testing::PixelSet;
using testing::PixelsNotOf;

constexpr Rgb kPen{200, 0, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

PixelSet PenPixels(std::int32_t width, std::int32_t height, PixelPoint from, PixelPoint to) {
  Surface surface = FilledSurface(width, height);
  SurfaceRepaint repaint;
  Canvas canvas(surface, repaint);
  canvas.SetPenColor(kPen);
  canvas.MoveTo(from.column, from.row);
  canvas.LineTo(to.column, to.row);
  // Expected for each line, even one that sets no pixel because it is off the surface or ends
  // where it starts.
  EXPECT_TRUE(repaint.RepaintDue());
  return PixelsNotOf(surface);
}

struct PenCase {
  const char* name;
  PixelPoint from, to;
  std::vector<std::pair<std::int32_t, std::int32_t>> pixels;
};

// A line sets its start but not its end, so direction matters: 2 to 7 covers columns 2 to 6, and 7
// to 2 covers 7 to 3.
const PenCase kPenLines[] = {
    {"same point sets nothing", {4, 4}, {4, 4}, {}},
    {"horizontal leaves out the end", {2, 3}, {7, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
    {"horizontal leftward", {7, 3}, {2, 3}, {{7, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 3}}},
    {"vertical tick", {5, 2}, {5, 8}, {{5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}}},
    {"vertical upward", {5, 8}, {5, 2}, {{5, 8}, {5, 7}, {5, 6}, {5, 5}, {5, 4}, {5, 3}}},
    {"one step", {0, 0}, {1, 1}, {{0, 0}}},
    {"clipped on the left", {-5, 1}, {3, 1}, {{0, 1}, {1, 1}, {2, 1}}},
    {"end at column 10 reaches column 9", {7, 0}, {10, 0}, {{7, 0}, {8, 0}, {9, 0}}},
};

TEST(CanvasLineTo, SetsThePixelsUpToButNotIncludingTheEnd) {
  for (const PenCase& c : kPenLines) {
    EXPECT_EQ(PenPixels(10, 10, c.from, c.to), PixelSet(c.pixels.begin(), c.pixels.end())) << c.name;
  }
}

// Stepping along the longer direction from the start, the other coordinate
// moving when the decision variable is positive; every step but the last.
PixelSet SteppedPenLine(PixelPoint from, PixelPoint to, std::int32_t width, std::int32_t height) {
  const std::int32_t dx = to.column - from.column;
  const std::int32_t dy = to.row - from.row;
  // When both distances are equal, x counts as the longer direction; the line is then an exact
  // diagonal and either choice gives the same pixels.
  const bool x_major = std::abs(dx) >= std::abs(dy);
  const std::int32_t n = x_major ? std::abs(dx) : std::abs(dy);
  const std::int32_t d = x_major ? std::abs(dy) : std::abs(dx);
  const std::int32_t sx = dx < 0 ? -1 : 1;
  const std::int32_t sy = dy < 0 ? -1 : 1;
  PixelSet pixels;
  std::int32_t x = from.column;
  std::int32_t y = from.row;
  // From (0,0) to (4,2), n is 4 and d is 2, so e starts at 0. Zero doesn't move y, so (1,0)
  // follows and e becomes 4; then y moves and e drops back to 0. The pixels are (0,0), (1,0),
  // (2,1) and (3,1).
  std::int32_t e = 2 * d - n;
  for (std::int32_t k = 0; k < n; ++k) {
    // The walk begins at the true start, even off the surface, and only leaves out pixels.
    // Starting at the surface's edge instead would restart e and could shift the steps that are
    // visible.
    if (x >= 0 && x < width && y >= 0 && y < height) pixels.insert({x, y});
    if (e > 0) {
      (x_major ? y : x) += x_major ? sy : sx;
      e += 2 * (d - n);
    } else {
      e += 2 * d;
    }
    (x_major ? x : y) += x_major ? sx : sy;
  }
  return pixels;
}

// The ends lie inside the 7 by 7 surface and beyond each of its sides, which gives lines in all
// directions, lines that cross the surface and lines that miss it.
TEST(CanvasLineTo, ClipsPixelByPixelLikeSteppingEveryPixel) {
  for (std::int32_t x0 = -4; x0 < 11; x0 += 3)
    for (std::int32_t y0 = -5; y0 < 12; y0 += 2)
      for (std::int32_t x1 = -6; x1 < 13; ++x1)
        for (std::int32_t y1 = -6; y1 < 13; ++y1) {
          ASSERT_EQ(PenPixels(7, 7, {x0, y0}, {x1, y1}), SteppedPenLine({x0, y0}, {x1, y1}, 7, 7))
              << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
        }
}

TEST(CanvasLineTo, EndPointsAtTheEndsOfThe32BitRange) {
  PixelSet row5;
  PixelSet diagonal;
  for (std::int32_t c = 0; c < 500; ++c) {
    row5.insert({c, 5});
    diagonal.insert({c, c});
  }
  // The distance between these ends is 2^32 - 1, which overflows 32 bits and is far too long to
  // walk, so the expected pixels are written out and not taken from SteppedPenLine.
  EXPECT_EQ(PenPixels(500, 500, {kMin32, 5}, {kMax32, 5}), row5);
  EXPECT_EQ(PenPixels(500, 500, {kMax32, 5}, {kMin32, 5}), row5);
  EXPECT_EQ(PenPixels(500, 500, {kMin32, kMin32}, {kMax32, kMax32}), diagonal);
  EXPECT_EQ(PenPixels(500, 500, {kMax32, kMax32}, {kMin32, kMin32}), diagonal);
  EXPECT_TRUE(PenPixels(500, 500, {kMin32, kMin32}, {kMin32, kMax32}).empty());

  // Steep: 400 columns over 2^32 - 1 rows; the visible rows are all at column 200.
  PixelSet column200;
  for (std::int32_t r = 0; r < 500; ++r) column200.insert({200, r});
  // Row 0 is 2^31 steps from the start, so the column there is 400 * 2^31 / (2^32 - 1), barely
  // above 200. The 500 visible rows add less than 0.0001 of a column.
  EXPECT_EQ(PenPixels(500, 500, {0, kMin32}, {400, kMax32}), column200);
}

TEST(CanvasLineTo, ThePenStaysAtTheLineToPoint) {
  Surface surface = FilledSurface(10, 10);
  SurfaceRepaint repaint;
  Canvas canvas(surface, repaint);
  canvas.SetPenColor(kPen);
  canvas.MoveTo(1, 1);
  canvas.LineTo(4, 1);
  // Starts at (4,1), the pixel that the first line left out, so joined lines have no gap and only
  // the last end stays unset.
  canvas.LineTo(4, 4);
  EXPECT_EQ(PixelsNotOf(surface), (PixelSet{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
}

TEST(LabelFont, GlyphsAreDistinctAndStayInsideTheirBox) {
  const std::string characters = "0123456789-* ";
  std::set<std::vector<bool>> shapes;
  for (char ch : characters) {
    std::vector<bool> shape;
    // Goes one row and one column past the cell on each side, because a question from outside it
    // must be answered with no ink.
    for (std::int32_t r = -1; r <= kLabelCellHeight; ++r) {
      for (std::int32_t c = -1; c <= kLabelAdvance; ++c) {
        const bool inked = LabelGlyphPixel(ch, c, r);
        const bool in_glyph_box =
            c >= 0 && c < kLabelGlyphWidth && r >= kLabelGlyphTop && r < kLabelGlyphTop + kLabelGlyphHeight;
        if (inked) {
          EXPECT_TRUE(in_glyph_box) << "'" << ch << "' at " << c << "," << r;
        }
        shape.push_back(inked);
      }
    }
    shapes.insert(shape);
  }
  // Equal shapes would merge in the set, so a full count means that no two characters look alike.
  // The space is among them, so no other one may be blank.
  EXPECT_EQ(shapes.size(), characters.size());
  EXPECT_FALSE(LabelGlyphPixel('A', 2, 3));
}

// Every pixel of the text's cells is the glyph's ink in the font colour or
// white; everything else keeps its colour.
void ExpectText(const Surface& surface, std::int32_t left, std::int32_t top, const std::string& text, Rgb ink,
                Rgb around) {
  for (std::int32_t r = 0; r < surface.Height(); ++r) {
    for (std::int32_t c = 0; c < surface.Width(); ++c) {
      // Needs 64 bits: with the top at the lowest 32-bit value, row 0 is already 2^31 rows below
      // it.
      const std::int64_t x = std::int64_t{c} - left;
      const std::int64_t y = std::int64_t{r} - top;
      Rgb expected = around;
      if (x >= 0 && x < LabelTextWidth(text) && y >= 0 && y < kLabelCellHeight) {
        const char ch = text[static_cast<std::size_t>(x / kLabelAdvance)];
        expected = LabelGlyphPixel(ch, static_cast<std::int32_t>(x % kLabelAdvance), static_cast<std::int32_t>(y))
                       ? ink
                       : kWhite;
      }
      ASSERT_EQ(surface.Pixel(c, r), expected) << text << " at " << left << "," << top << ": pixel " << c << "," << r;
    }
  }
}

struct TextCase {
  const char* name;
  std::int32_t left, top;
  const char* text;
};

// The last case starts three columns before the highest 32-bit value, so the right edge of its
// text is beyond the 32-bit range.
const TextCase kTexts[] = {
    {"inside", 3, 2, "-2"},
    {"spaces are a white box", 1, 1, "    "},
    {"clipped top left", -4, -3, "*10"},
    {"clipped bottom right", 35, 25, "-28"},
    {"wholly off", -100, 5, "12"},
    {"far off", kMax32 - 3, kMin32, "-1000000000000000000"},
};

TEST(CanvasTextOut, WritesGlyphsOverAWhiteBoxClippedToTheSurface) {
  for (const TextCase& c : kTexts) {
    // The surface starts black so that the white boxes of the text can be told from pixels that
    // were never touched.
    Surface surface = FilledSurface(40, 30, kBlack);
    SurfaceRepaint repaint;
    Canvas canvas(surface, repaint);
    canvas.SetFontColor(kPen);
    canvas.TextOut(c.left, c.top, c.text);
    EXPECT_TRUE(repaint.RepaintDue()) << c.name;
    ExpectText(surface, c.left, c.top, c.text, kPen, kBlack);
  }
}

}  // namespace
}  // namespace aprox
