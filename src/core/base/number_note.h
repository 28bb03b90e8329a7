// What the panel says about a number typed as text where the Construct
// command reads it otherwise than it looks: a text that is not wholly a
// number is read only in its leading part without a word, a number beyond
// the range of a 64-bit real ends the press with an overflow, and an empty
// cell of the point table adds a point at 0.
#pragma once

#include <string>
#include <string_view>

#include "base/real.h"

namespace aprox {

// The marks: a text that is not read as it looks is shown in this colour; an
// empty point cell, which has no text to colour, gets this pale red
// background.
inline constexpr Rgb kNotANumberColor{200, 0, 0};
inline constexpr Rgb kEmptyCellColor{255, 185, 185};

// How a number's text is marked: not at all, its text in kNotANumberColor,
// or its background in kEmptyCellColor; with the note that says why.
enum class MarkKind { None, NotANumber, EmptyCell };

struct NumberMark {
  MarkKind kind = MarkKind::None;
  std::string note;  // empty when unmarked

  friend bool operator==(const NumberMark&, const NumberMark&) = default;
};

// The mark of a number edit's text: a NotANumber when the text is not wholly
// a number or when what the press reads of it is beyond the range of a
// 64-bit real; none otherwise (an empty edit reads as 0 and is not marked).
inline constexpr std::string_view kOverflowNote =
    "Číslo je mimo rozsah programu, v absolutní hodnotě větší než asi 1,8 · 10³⁰⁸: Konstrukce "
    "ohlásí „Floating point overflow.“ a graf nedokreslí.";
NumberMark NumberTextMark(std::string_view text);

// The same for a cell of the point table inside the point count, where an
// empty cell (or one of spaces only) is marked as well, as an EmptyCell
// with kEmptyCellNote.
inline constexpr std::string_view kEmptyCellNote = "Prázdná buňka: Konstrukce z ní přečte 0.";
NumberMark PointCellMark(std::string_view text);

}  // namespace aprox
