// What the user's actions are called in the history of steps, and the texts
// of undo and redo: "Zpět: Vymazání grafu" undoes the press of "Vymaž graf".
// A step is named by a verbal noun, or the change of a check box by its
// caption in quotes.
#pragma once

#include <string>
#include <string_view>

#include "panel/panel.h"

namespace aprox::steps {

inline constexpr const char* kConstruct = "Konstrukce";
inline constexpr const char* kClear = "Vymazání grafu";
inline constexpr const char* kClick = "Přidání bodu do grafu";
inline constexpr const char* kCell = "Změna bodu v tabulce";
inline constexpr const char* kPaste = "Vložení bodů";
inline constexpr const char* kOpenFile = "Otevření souboru";
inline constexpr const char* kOpenLink = "Otevření odkazu";
inline constexpr const char* kUseFit = "Použití polynomu jako f(x)";

// The change of a control's value.
const char* ControlStep(PanelControl control);

inline constexpr const char* kUndo = "Zpět";
inline constexpr const char* kRedo = "Znovu";

// "Zpět: Vymazání grafu"; the bare caption when there is no step.
std::string StepLabel(const char* caption, std::string_view step);

}  // namespace aprox::steps
