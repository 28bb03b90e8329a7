// The plot's description: what it drew, then its help.
#include "help/plot_description.h"

#include <gtest/gtest.h>

#include <string>

#include "help/control_help.h"

namespace aprox::help {
namespace {

TEST(PlotDescription, ThePictureComesBeforeTheHelpAndTheHelpStandsAlone) {
  const std::string help = kImageHelp.CStr();
  const struct {
    const char* picture;
    std::string description;
  } cases[] = {
      {"", help},
      {"Graf f(x).", "Graf f(x).\n" + help},
      {"Řádek 1\nŘádek 2", "Řádek 1\nŘádek 2\n" + help},
  };
  for (const auto& c : cases) EXPECT_EQ(PlotDescription(c.picture), c.description) << c.picture;
}

}  // namespace
}  // namespace aprox::help
