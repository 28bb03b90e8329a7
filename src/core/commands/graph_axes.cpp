/*
 * Draws both axes through zero; an empty or reversed x range raises its fault before the y axis
 * starts.
 */
#include "commands/graph_axes.h"

#include "draw/axes.h"

namespace aprox {

void DrawGraphAxes(ProgramState& state, SurfaceRepaint& repaint) {
  DrawXAxis(state.Image, repaint, state.Map, state.GraphX1, state.GraphX2, 0, kAxisColor);
  DrawYAxis(state.Image, repaint, state.Map, state.GraphY1, state.GraphY2, 0, kAxisColor);
}

}  // namespace aprox
