#include "commands/commands.h"
#include "commands/layers.h"
#include "draw/axes.h"

namespace aprox {

void DrawGraphAxes(ProgramState& state) {
  DrawXAxis(state.Image, state.Map, state.GraphX1, state.GraphX2, 0, kAxisColor);
  DrawYAxis(state.Image, state.Map, state.GraphY1, state.GraphY2, 0, kAxisColor);
}

void SetDraw2D(ProgramState& state) {
  state.Image.SetImageSize(kImageSize, kImageSize);
  state.Image.FillImage(kWhite);
  state.GraphX1 = -3;
  state.GraphX2 = 3;
  state.GraphY1 = -1;
  state.GraphY2 = 6;
  state.Map.SetWindow(state.Image.Width(), state.Image.Height(), state.GraphX1, state.GraphX2, state.GraphY1,
                      state.GraphY2);
  DrawGraphAxes(state);
  state.PointCount = 0;
  state.FitColor = kFitColor;
}

}  // namespace aprox
