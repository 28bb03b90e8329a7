// The shape check: a compiled program whose operands do not match its
// operators ("x+", "sin()", "x2"), which the evaluator would refuse as
// "Chybný výraz" whatever x is.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "formula/formula_fault.h"
#include "formula/postfix.h"

namespace aprox {

// The program compiled from text, the index in the text of each item in
// origins; nothing where the program leaves one value, as it should.
std::optional<Fault> ShapeFault(std::string_view text, const TPostfixProgram& program,
                                const std::array<std::size_t, kProgramSize>& origins);

}  // namespace aprox
