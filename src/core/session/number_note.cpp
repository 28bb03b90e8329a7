/*
 * Explains which part of a typed text counts as the number: for "12abc" it quotes "12", for a lone
 * "-" it names 0.
 */
#include "session/number_note.h"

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

}  // namespace aprox
