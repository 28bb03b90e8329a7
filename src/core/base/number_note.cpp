/*
 * Marks a typed text by trying the conversion first, so that an overflow is reported ahead of any
 * remark on unread trailing text.
 */
#include "base/number_note.h"

#include "base/arith_fault.h"
#include "base/text_to_real.h"

namespace aprox {

NumberMark NumberTextMark(std::string_view text) {
  try {
    // The value is dropped: only a FloatOverflow matters here, and any other exception passes on.
    TextToReal(text);
  } catch (const FloatOverflow&) {
    return {MarkKind::NotANumber, std::string(kOverflowNote)};
  }
  if (IsWholeNumber(text)) return {};
  const std::string_view read = LeadingNumber(text);
  if (read.empty()) return {MarkKind::NotANumber, "Toto není číslo: Konstrukce z něj přečte 0."};
  std::string note = "Toto není číslo: Konstrukce z něj přečte jen „";
  note += read;
  note += "“.";
  return {MarkKind::NotANumber, std::move(note)};
}

NumberMark PointCellMark(std::string_view text) {
  // Must come before NumberTextMark, which leaves an empty text unmarked.
  if (text.find_first_not_of(' ') == std::string_view::npos) return {MarkKind::EmptyCell, std::string(kEmptyCellNote)};
  return NumberTextMark(text);
}

}  // namespace aprox
