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
  const auto prose = [](double value) { return ProseText(ShortestText(value)); };
  std::string text = "Měřítko grafu: x od " + prose(state.GraphX1) + " do " + prose(state.GraphX2) + ", y od " +
                     prose(state.GraphY1) + " do " + prose(state.GraphY2) + ".";
  text += "\nPočet bodů: " + std::to_string(points) +
          (inputs.drawPoints && points > 0 ? "; body jsou zakresleny zelenými křížky." : "; body nejsou zakresleny.");
  text += "\n";
  text += state.FitDrawnByLastPress ? FitSummary(state) : "Polynom získaný metodou nejmenších čtverců není zakreslen.";
  // A message ends the press before the function's layer is finished, or
  // before it starts.
  text += inputs.drawFunction && shown.empty() ? "\nZadaná funkce f(x) = " + inputs.formula + " je zakreslena červeně."
                                               : std::string("\nZadaná funkce f(x) není zakreslena.");
  if (!shown.empty()) text += "\nHlášení: " + std::string(shown);
  return text;
}

}  // namespace aprox
