#include "panel/edit_mark.h"

#include <optional>
#include <string>

#include "base/arith_fault.h"
#include "base/text_to_real.h"

namespace aprox {
namespace {

// The two ends of an interval the press reads, lower first, and what the
// press does when their values are equal or reversed.
struct EndPair {
  PanelControl lower, upper;
  std::string_view equal, reversed;
};

// clang-format off
constexpr EndPair kEndPairs[] = {
  {PanelControl::EditDX1, PanelControl::EditDX2,
   "Interval D(f) je jediný bod, od = do: Konstrukce zadanou funkci f(x) nenakreslí.",
   "Interval D(f) je obrácený, od > do: Konstrukce zadanou funkci f(x) nenakreslí."},
  {PanelControl::EditX1, PanelControl::EditX2,
   "Rozsah osy x je prázdný, x1 = x2: Konstrukce ohlásí „Floating point division by zero.“ a graf nenakreslí.",
   "Rozsah osy x je obrácený, x1 > x2: Konstrukce ohlásí „Floating point division by zero.“ a graf nedokreslí."},
  {PanelControl::EditY1, PanelControl::EditY2,
   "Rozsah osy y je prázdný, y1 = y2: Konstrukce ohlásí „Floating point division by zero.“ a graf nenakreslí.",
   "Rozsah osy y je obrácený, y1 > y2: Konstrukce ohlásí „Floating point division by zero.“ a graf nedokreslí."},
};
// clang-format on

// The value the press reads from the text; none when reading it overflows.
std::optional<double> ReadValue(std::string_view text) {
  try {
    return TextToReal(text);
  } catch (const FloatOverflow&) {
    return std::nullopt;
  }
}

// What the press does with the pair's ends as read; empty when they are in
// order, or when one of them already ends the press with an overflow.
std::string_view PairNote(const Panel& panel, const EndPair& pair) {
  const std::optional<double> lower = ReadValue(*TextOf(panel, pair.lower));
  const std::optional<double> upper = ReadValue(*TextOf(panel, pair.upper));
  if (!lower || !upper || *lower < *upper) return {};
  return *lower == *upper ? pair.equal : pair.reversed;
}

}  // namespace

NumberMark EditMark(const Panel& panel, PanelControl control) {
  if (!EntryOf(control).holdsNumber) return {};
  NumberMark mark = NumberTextMark(*TextOf(panel, control));
  for (const EndPair& pair : kEndPairs) {
    if (control != pair.lower && control != pair.upper) continue;
    const std::string_view note = PairNote(panel, pair);
    if (note.empty()) break;
    mark.kind = MarkKind::NotANumber;
    if (!mark.note.empty()) mark.note += ' ';
    mark.note += note;
  }
  return mark;
}

}  // namespace aprox
