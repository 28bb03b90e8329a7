// A program right after start-up, the panel's inputs as the panel starts,
// and ways to look at the picture by colour.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "commands/commands.h"
#include "commands/startup_inputs.h"

namespace aprox::testing_support {

inline int CountColor(const Surface& s, Rgb color) {
  int n = 0;
  for (std::int32_t r = 0; r < s.Height(); ++r)
    for (std::int32_t c = 0; c < s.Width(); ++c) n += s.Pixel(c, r) == color ? 1 : 0;
  return n;
}

inline int CountColorInRow(const Surface& s, std::int32_t row, Rgb color) {
  int n = 0;
  for (std::int32_t c = 0; c < s.Width(); ++c) n += s.Pixel(c, row) == color ? 1 : 0;
  return n;
}

// Whether a pixel of the colour lies within radius pixels (in both
// directions) of (column, row).
inline bool ColorNear(const Surface& s, std::int32_t column, std::int32_t row, std::int32_t radius, Rgb color) {
  for (std::int32_t r = row - radius; r <= row + radius; ++r)
    for (std::int32_t c = column - radius; c <= column + radius; ++c)
      if (s.Inside(c, r) && s.Pixel(c, r) == color) return true;
  return false;
}

// Every pixel is white or axis red.
inline bool OnlyAxesOnWhite(const Surface& s) {
  return CountColor(s, kWhite) + CountColor(s, kAxisColor) == s.Width() * s.Height();
}

inline bool SameBytes(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (std::int32_t r = 0; r < a.Height(); ++r)
    for (std::int32_t c = 0; c < a.Width(); ++c)
      if (!(a.Pixel(c, r) == b.Pixel(c, r))) return false;
  return true;
}

// The program right after start-up, with the repaint request of its
// picture; the state is large, so it lives on the heap.
class StartedProgram : public ::testing::Test {
 protected:
  StartedProgram() : owned_(std::make_unique<ProgramState>()), state(*owned_) { SetDraw2D(state, repaint); }

  std::string Press() { return Interpolation(state, repaint, inputs); }

 private:
  std::unique_ptr<ProgramState> owned_;

 protected:
  ProgramState& state;
  SurfaceRepaint repaint;
  PanelInputs inputs = StartUpInputs();
};

}  // namespace aprox::testing_support
