#include "base/number_note.h"

#include <utility>

#include "base/text_to_real.h"

namespace aprox {

std::string NotANumberNote(std::string_view text) {
  if (IsWholeNumber(text)) return {};
  const std::string_view read = LeadingNumber(text);
  if (read.empty()) return "Toto není číslo: Konstrukce z něj přečte 0.";
  std::string note = "Toto není číslo: Konstrukce z něj přečte jen „";
  note += read;
  note += "“.";
  return note;
}

NumberMark NotANumberMark(std::string_view text) {
  std::string note = NotANumberNote(text);
  if (note.empty()) return {};
  return {MarkKind::NotANumber, std::move(note)};
}

NumberMark PointCellMark(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return {MarkKind::EmptyCell, std::string(kEmptyCellNote)};
  return NotANumberMark(text);
}

}  // namespace aprox
