// The panel's two radio buttons are one group: the session holds one of
// them (its value on or off), and the other shows the opposite. Only the
// checked one is a Tab stop, so that Tab reaches the group at its checked
// button from either side.
#pragma once

#include <string_view>

#include "panel/panel.h"

namespace aprox {

struct RadioState {
  bool checked = false;
  bool tabStop = false;
  bool operator==(const RadioState&) const = default;
};

// The state of the radio button of the layout's name as the panel holds it.
RadioState RadioStateOf(const Panel& panel, std::string_view radioName);

}  // namespace aprox
