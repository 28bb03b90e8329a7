// The points clicked into the plot, between the plot's point store and a
// lesson.
#pragma once

#include <vector>

#include "commands/program_state.h"
#include "io/lesson.h"

namespace aprox {

// The clicked points into the plot's point store; back out as they were
// clicked, whatever a "Konstrukce" from the table wrote over them since.
void LoadClickedPoints(ProgramState& state, const std::vector<io::ClickedPoint>& clicked);
std::vector<io::ClickedPoint> ClickedPoints(const ProgramState& state);

}  // namespace aprox
