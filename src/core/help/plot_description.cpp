/*
 * Puts the picture's description on a line before the fixed help, if there is one.
 */
#include "help/plot_description.h"

#include "help/control_help.h"

namespace aprox::help {

std::string PlotDescription(std::string_view picture) {
  const std::string help = kImageHelp.CStr();
  return picture.empty() ? help : std::string(picture) + "\n" + help;
}

}  // namespace aprox::help
