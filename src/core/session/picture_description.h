// The picture of the last press of "Konstrukce" in words, for those who
// cannot see it: the graph window, the points, the least-squares polynomial
// as the fit controls' tooltip tells it, whether f(x) was drawn, and the
// message that ended the press. A screen reader reads it as the plot's
// description.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/panel_inputs.h"
#include "commands/program_state.h"

namespace aprox {

// `state` as the press left it, `inputs` the panel it read, `pointCount`
// the state's PointCount before it (the clicked points of mouse mode) and
// `shown` the text of the message or error box that ended it (empty when
// none did).
std::string PictureDescription(const ProgramState& state, const PanelInputs& inputs, std::int32_t pointCount,
                               std::string_view shown);

}  // namespace aprox
