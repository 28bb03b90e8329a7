/*
 * Derives either radio button's state from the one held flag; any name but RadioButton2 gets the
 * opposite value.
 */
#include "panel/radio_pair.h"

#include "panel/panel_control.h"

namespace aprox {

RadioState RadioStateOf(const Panel& panel, std::string_view radioName) {
  const PanelControlEntry& held = EntryOf(PanelControl::RadioButton2);
  const bool checked = (radioName == held.name) == *CheckOf(panel, held.control);
  return {checked, checked};
}

}  // namespace aprox
