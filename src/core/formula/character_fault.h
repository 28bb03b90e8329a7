// The fault of a character outside the formula language's set, with the
// usual fix: a space, "|x|", brackets, "×", "−", "π", "√", a superscript.
#pragma once

#include <cstddef>
#include <string_view>

#include "formula/formula_fault.h"

namespace aprox {

// A character outside the language's set at i.
Fault CharacterFault(std::string_view text, std::size_t i);

}  // namespace aprox
