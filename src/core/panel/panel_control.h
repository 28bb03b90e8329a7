// The controls whose value the panel holds: each with its name (the name of
// its widget on the desktop and of its element on the page), its kind, and
// whether its text is read as a number. Every front end binds its widgets
// to the session by walking this one list.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "panel/control_kind.h"

namespace aprox {

enum class PanelControl {
  Edit1,
  EditDX1,
  EditDX2,
  EditX1,
  EditX2,
  EditY1,
  EditY2,
  SpinEdit1,
  SpinEdit2,
  StringGrid1,
  RadioButton2,  // mouse input; the panel's other radio button, table input, is its opposite
  CheckBox1,
  CheckBox2,
  CheckBox3,
  CheckResiduals,  // "Kreslit odchylky" of the result window
  CheckExact,      // "Kreslit přesné řešení" of the result window
};

struct PanelControlEntry {
  PanelControl control;
  std::string_view name;
  layout::ControlKind kind;
  // An edit whose text "Konstrukce" reads as a number: it is marked where
  // the press reads it otherwise than it looks (panel/edit_mark.h).
  bool holdsNumber = false;
};

// clang-format off
inline constexpr std::array<PanelControlEntry, 16> kPanelControlList{{
  {PanelControl::Edit1,          "Edit1",          layout::ControlKind::Edit},
  {PanelControl::EditDX1,        "EditDX1",        layout::ControlKind::Edit, true},
  {PanelControl::EditDX2,        "EditDX2",        layout::ControlKind::Edit, true},
  {PanelControl::EditX1,         "EditX1",         layout::ControlKind::Edit, true},
  {PanelControl::EditX2,         "EditX2",         layout::ControlKind::Edit, true},
  {PanelControl::EditY1,         "EditY1",         layout::ControlKind::Edit, true},
  {PanelControl::EditY2,         "EditY2",         layout::ControlKind::Edit, true},
  {PanelControl::SpinEdit1,      "SpinEdit1",      layout::ControlKind::SpinEdit},
  {PanelControl::SpinEdit2,      "SpinEdit2",      layout::ControlKind::SpinEdit},
  {PanelControl::StringGrid1,    "StringGrid1",    layout::ControlKind::StringGrid},
  {PanelControl::RadioButton2,   "RadioButton2",   layout::ControlKind::RadioButton},
  {PanelControl::CheckBox1,      "CheckBox1",      layout::ControlKind::CheckBox},
  {PanelControl::CheckBox2,      "CheckBox2",      layout::ControlKind::CheckBox},
  {PanelControl::CheckBox3,      "CheckBox3",      layout::ControlKind::CheckBox},
  {PanelControl::CheckResiduals, "CheckResiduals", layout::ControlKind::CheckBox},
  {PanelControl::CheckExact,     "CheckExact",     layout::ControlKind::CheckBox},
}};
// clang-format on

// The list follows PanelControl, so that a control's entry is found by its
// value.
consteval bool FollowsPanelControl() {
  for (std::size_t i = 0; i < kPanelControlList.size(); ++i) {
    if (kPanelControlList[i].control != static_cast<PanelControl>(i)) return false;
  }
  return true;
}
static_assert(FollowsPanelControl(), "the control list is in the order of PanelControl");

constexpr const PanelControlEntry& EntryOf(PanelControl control) {
  return kPanelControlList[static_cast<std::size_t>(control)];
}

// The control of that name; none for a name of no control in the list.
constexpr std::optional<PanelControl> ControlNamed(std::string_view name) {
  for (const PanelControlEntry& entry : kPanelControlList) {
    if (entry.name == name) return entry.control;
  }
  return std::nullopt;
}

}  // namespace aprox
