// What the panel says beside f(x) while a formula is typed: the diagnosis
// of a formula the engine refuses (formula/diagnose.h), quoted text made
// harmless to show as in every message (io/shown_text.h).
#pragma once

#include <string>
#include <string_view>

namespace aprox {

// The diagnosis's message with its control characters escaped; empty when
// the engine takes the formula.
std::string FormulaNote(std::string_view formula);

}  // namespace aprox
