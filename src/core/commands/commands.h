// The commands of the program, each on the shared state and the repaint
// request of its image, which a command that draws sets. An arithmetic fault
// (ArithmeticFault) ends a command where it stands; the shell reports it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/panel_inputs.h"
#include "commands/program_state.h"
#include "draw/surface_repaint.h"

namespace aprox {

// The message of "Konstrukce" in mouse mode with fewer points than the
// degree plus one.
inline constexpr std::string_view kTooFewPoints = "Není zadán dostatek bodů";

// Start-up: the white 500 x 500 surface, the default graph window
// <-3;3> x <-1;6> with its mapping and axes, no points, the fit colour.
void SetDraw2D(ProgramState& state, SurfaceRepaint& repaint);

// "Konstrukce": redraws the whole picture from the panel's inputs. Returns
// the text of the message box that ended it, or an empty text.
std::string Interpolation(ProgramState& state, SurfaceRepaint& repaint, const PanelInputs& inputs);

// "Vymaž graf": white surface, axes of the stored graph window, no points.
void ClearImage(ProgramState& state, SurfaceRepaint& repaint);

// The last least-squares fit in words; empty before the first one.
std::string FitSummary(const ProgramState& state);

// A mouse press on the image at (column, row): the point is marked and
// stored. Returns false, changing nothing, when Points is full.
bool SetPoint(ProgramState& state, SurfaceRepaint& repaint, std::int32_t column, std::int32_t row);

}  // namespace aprox
