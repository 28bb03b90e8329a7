// The axes that every picture starts with.
#pragma once

#include "commands/program_state.h"
#include "draw/surface_repaint.h"

namespace aprox {

// The x axis along y = 0, then the y axis along x = 0, over the stored graph
// window with the mapping in force.
void DrawGraphAxes(ProgramState& state, SurfaceRepaint& repaint);

}  // namespace aprox
