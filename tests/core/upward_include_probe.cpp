// Compiled by the test upward_include_refused in core_draw's place, and
// expected to fail at the second include: the commands sit above the drawing.
#include "draw/surface.h"

#include "commands/program_state.h"
