// What the panel says about a number typed as text where the Construct
// command reads it otherwise than it looks, without a word: a text that is
// not wholly a number is read only in its leading part, and an empty cell of
// the point table adds a point at 0.
#pragma once

#include <string>
#include <string_view>

#include "real.h"

namespace aprox {

// The marks: a text that is not wholly a number is shown in this colour; an
// empty point cell, which has no text to colour, gets this pale red
// background.
inline constexpr Rgb kNotANumberColor{200, 0, 0};
inline constexpr Rgb kEmptyCellColor{255, 185, 185};

// Why a number edit's text is marked, in a sentence; empty when the whole
// text reads as a number (an empty edit reads as 0 and is not marked).
std::string NotANumberNote(std::string_view text);

// How a point's cell is marked: not at all, its text in kNotANumberColor,
// or its background in kEmptyCellColor; with the note that says why.
enum class MarkKind { None, NotANumber, EmptyCell };

struct NumberMark {
  MarkKind kind = MarkKind::None;
  std::string note;  // empty when unmarked

  friend bool operator==(const NumberMark&, const NumberMark&) = default;
};

// The mark of a number edit's text: NotANumber with NotANumberNote's
// sentence, or none.
NumberMark NotANumberMark(std::string_view text);

// The same for a cell of the point table inside the point count, where an
// empty cell (or one of spaces only) is marked as well, as an EmptyCell
// with kEmptyCellNote.
inline constexpr std::string_view kEmptyCellNote = "Prázdná buňka: Konstrukce z ní přečte 0.";
NumberMark PointCellMark(std::string_view text);

}  // namespace aprox
