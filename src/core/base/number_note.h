// What the panel says about a number typed as text where the Construct
// command reads it otherwise than it looks, without a word: a text that is
// not wholly a number is read only in its leading part, and an empty cell of
// the point table adds a point at 0.
#pragma once

#include <string>
#include <string_view>

namespace aprox {

// Why a number edit's text is marked, in a sentence; empty when the whole
// text reads as a number (an empty edit reads as 0 and is not marked).
std::string NotANumberNote(std::string_view text);

// The same for a cell of the point table inside the point count, where an
// empty cell (or one of spaces only) is marked as well, with kEmptyCellNote.
inline constexpr std::string_view kEmptyCellNote = "Prázdná buňka: Konstrukce z ní přečte 0.";
std::string PointCellNote(std::string_view text);

}  // namespace aprox
