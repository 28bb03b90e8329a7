// The layout of the control panel: one row per control, in creation order,
// with its place in client pixels and its place in the Tab order. The panel
// builds its widgets from this table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "base/panel_limits.h"
#include "base/real.h"
#include "commands/startup_inputs.h"
#include "panel/control_kind.h"
#include "panel/panel_control.h"

namespace aprox {

// The application's title, the caption of its message boxes.
inline constexpr const char* kAppTitle = "Aproximace";

}  // namespace aprox

namespace aprox::layout {

inline constexpr int kNoTabStop = -1;

struct ControlLayout {
  const char* name;
  ControlKind kind;
  const char* text;  // caption or text
  int left;
  int top;
  int width;
  int height;
  int tab = kNoTabStop;
  bool checked = false;  // radio buttons and check boxes
  int minimum = 0;       // spin edits
  int maximum = 0;
  aprox::Rgb fill{};  // shapes
  int value = 0;      // spin edits: the starting value
};

using enum ControlKind;
namespace start = aprox::startup;

// clang-format off
inline constexpr std::array<ControlLayout, 30> kPanelControls{{
  {"Label1",       Label,       "počet bodů",           416,  88,  79, 16},
  {"Label2",       Label,       "f(x)=",                  8,  64,  30, 16},
  {"Label3",       Label,       "D(f) =",                 8,  86,  38, 16},
  {"Label4",       Label,       "Měřítko pro graf:",     40, 110, 114, 16},
  {"Label5",       Label,       "<x1;x2> ",               8, 130,  55, 16},
  {"Label6",       Label,       "<y1;y2> ",               8, 154,  57, 16},
  {"Label7",       Label,       "body zadány",          400, 110,  90, 16},
  {"Label8",       Label,       "Sestroj",              224,  86,  50, 16},
  {"Shape1",       Shape,       "",                     192, 114,  25, 13, kNoTabStop, false, 0, 0, {0, 128, 0}},
  {"Shape2",       Shape,       "",                     192, 130,  25, 13, kNoTabStop, false, 0, 0, {255, 0, 0}},
  {"Shape3",       Shape,       "",                     192, 146,  25, 13, kNoTabStop, false, 0, 0, {0, 0, 255}},
  {"Label9",       Label,       "stupeň polynomu",      272, 160, 118, 16},
  {"SpinEdit1",    SpinEdit,    "",                     368,  88,  41, 22,  0, false, kMinPointCount, kMaxPointCount, {}, start::kPointCount},
  {"Button1",      Button,      "Vymaž graf",           608, 116,  97, 25,  1},
  {"Button2",      Button,      "Konec",                608, 144,  97, 25,  2},
  {"Button3",      Button,      "Konstrukce",           608,  88,  97, 25,  3},
  {"StringGrid1",  StringGrid,  "",                       8,   0, 697, 57,  4},
  {"Edit1",        Edit,        start::kFormula,         64,  64, 641, 21,  5},
  {"EditDX1",      Edit,        start::kDomainFrom,      64,  86,  57, 21,  6},
  {"EditDX2",      Edit,        start::kDomainTo,       128,  86,  57, 21,  7},
  {"EditX1",       Edit,        start::kWindowX1,        64, 130,  57, 21,  8},
  {"EditX2",       Edit,        start::kWindowX2,       128, 130,  57, 21,  9},
  {"EditY1",       Edit,        start::kWindowY1,        64, 154,  57, 21, 10},
  {"EditY2",       Edit,        start::kWindowY2,       128, 154,  57, 21, 11},
  {"RadioButton1", RadioButton, "tabulkou",             408, 128,  89, 17, 12, !start::kMouseMode},
  {"RadioButton2", RadioButton, "myší",                 408, 144,  73, 17, 13, start::kMouseMode},
  {"CheckBox1",    CheckBox,    "zadané body",          224, 104, 121, 17, 14, start::kDrawPoints},
  {"CheckBox2",    CheckBox,    "zadanou funkci",       224, 120, 121, 17, 15, start::kDrawFunction},
  {"CheckBox3",    CheckBox,    "m. nejmenších čtverců", 224, 136, 177, 17, 16, start::kDrawFit},
  {"SpinEdit2",    SpinEdit,    "",                     224, 160,  41, 22, 17, false, kMinDegree, kMaxDegree, {}, start::kDegree},
}};
// clang-format on

// The labels that name a field beside them, for assistive technology.
struct LabelField {
  const char* label;
  const char* field;
};

inline constexpr std::array<LabelField, 6> kLabelFields{{
    {"Label1", "SpinEdit1"},
    {"Label2", "Edit1"},
    {"Label3", "EditDX1"},
    {"Label5", "EditX1"},
    {"Label6", "EditY1"},
    {"Label9", "SpinEdit2"},
}};

// The field a label names; null for a label that names none.
constexpr const char* FieldNamedBy(std::string_view label) {
  for (const LabelField& entry : kLabelFields) {
    if (label == entry.label) return entry.field;
  }
  return nullptr;
}

// The index of the layout's control of that name; the layout's size for
// none.
constexpr std::size_t LayoutIndex(std::string_view name) {
  std::size_t i = 0;
  while (i < kPanelControls.size() && name != kPanelControls[i].name) ++i;
  return i;
}

// A control whose value the panel holds is, where the panel shows it, of
// the kind the layout builds; a label names a field of the panel.
consteval bool AgreesWithControlList() {
  for (const PanelControlEntry& entry : kPanelControlList) {
    const std::size_t laid = LayoutIndex(entry.name);
    if (laid < kPanelControls.size() && kPanelControls[laid].kind != entry.kind) return false;
  }
  for (const LabelField& entry : kLabelFields) {
    const std::size_t label = LayoutIndex(entry.label);
    if (label == kPanelControls.size() || kPanelControls[label].kind != Label || !ControlNamed(entry.field) ||
        LayoutIndex(entry.field) == kPanelControls.size()) {
      return false;
    }
  }
  return true;
}
static_assert(AgreesWithControlList(), "the layout builds every control of the list as the kind the list gives");

// The windows: screen position of the frame, client size, caption.
inline constexpr int kPanelLeft = 54;
inline constexpr int kPanelTop = 73;
inline constexpr int kPanelClientWidth = 715;
inline constexpr int kPanelClientHeight = 186;
inline constexpr int kPanelOuterWidth = 723;  // with the frame
inline constexpr int kPanelOuterHeight = 217;
inline constexpr const char* kPanelCaption = "Metoda nejmenších čtverců";

inline constexpr int kPlotLeft = 57;
inline constexpr int kPlotTop = 293;
inline constexpr int kPlotOuterWidth = 509;  // with the frame
inline constexpr int kPlotOuterHeight = 527;
inline constexpr const char* kPlotCaption = "Aproximace funkce polynomem";

using aprox::kAppTitle;

}  // namespace aprox::layout
