// What the plot says of itself to assistive technology: after "Konstrukce"
// what it drew, then its help; its help alone before the first press and
// once the plot is wiped.
#pragma once

#include <string>
#include <string_view>

namespace aprox::help {

// The plot's description for the picture's description (empty for none).
std::string PlotDescription(std::string_view picture);

}  // namespace aprox::help
