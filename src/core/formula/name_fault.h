// The fault of a name the formula language does not take, with the usual
// fix: "tg(x)" -> "tan(x)", "sinx" -> "sin(x)", "xy" -> "x*y", "1e-3" -> "0.001".
#pragma once

#include <cstddef>
#include <string_view>

#include "formula/formula_fault.h"

namespace aprox {

// A name (a run of letters) at [begin, end) that the language does not take.
Fault NameFault(std::string_view text, std::size_t begin, std::size_t end);

}  // namespace aprox
