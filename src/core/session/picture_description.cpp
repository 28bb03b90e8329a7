#include "session/picture_description.h"

#include <algorithm>

#include "base/real_text.h"
#include "commands/commands.h"
#include "commands/layers.h"

namespace aprox {

std::string PictureDescription(const ProgramState& state, const PanelInputs& inputs, std::int32_t pointCount,
                               std::string_view shown) {
  // The points the press handed to the point layer: none when too few were
  // clicked.
  const std::int32_t points = !inputs.mouseMode        ? TablePointCount(inputs)
                              : shown == kTooFewPoints ? 0
                                                       : std::clamp(pointCount, 0, kBufferSize);
  std::string text = "Graf v okně x od " + ShortestText(state.GraphX1) + " do " + ShortestText(state.GraphX2) +
                     ", y od " + ShortestText(state.GraphY1) + " do " + ShortestText(state.GraphY2) + ".";
  text += "\nPočet bodů: " + std::to_string(points) +
          (inputs.drawPoints && points > 0 ? ", zakreslené zelenými křížky." : ", nezakreslené.");
  text += "\n";
  text += state.FitDrawnByLastPress ? FitSummary(state) : "Polynom metodou nejmenších čtverců není zakreslen.";
  // A message ends the press before the function's layer is finished, or
  // before it starts.
  text += inputs.drawFunction && shown.empty() ? "\nZadaná funkce f(x) = " + inputs.formula + " je zakreslena červeně."
                                               : std::string("\nZadaná funkce f(x) není zakreslena.");
  if (!shown.empty()) text += "\nZpráva: " + std::string(shown);
  return text;
}

}  // namespace aprox
