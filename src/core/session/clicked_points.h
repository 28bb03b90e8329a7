// The points clicked into the plot, between the plot's point store and a
// lesson.
#pragma once

#include <vector>

#include "commands/program_state.h"
#include "io/lesson.h"

namespace aprox {

// The clicked points into the plot's point store, all counted; back out as
// the program holds them (ProgramState::ClickedCount): a "Konstrukce" from
// the table writes its points over them and, with the fit, uses them up.
void LoadClickedPoints(ProgramState& state, const std::vector<io::ClickedPoint>& clicked);
std::vector<io::ClickedPoint> ClickedPoints(const ProgramState& state);
// The points the last fit was made from, counted as clicked points again, so
// that a press in mouse mode fits them; nothing before any fit.
void LoadFitPoints(ProgramState& state);

}  // namespace aprox
