/*
 * Turns a changed control of the panel into the Czech name of a step, and joins such a name to the
 * caption of undo or redo.
 */
#include "texts/step_names.h"

namespace aprox::steps {

const char* ControlStep(PanelControl control) {
  switch (control) {
    case PanelControl::Edit1: return "Změna f(x)";
    case PanelControl::EditDX1:
    case PanelControl::EditDX2: return "Změna D(f)";
    case PanelControl::EditX1:
    case PanelControl::EditX2:
    case PanelControl::EditY1:
    case PanelControl::EditY2: return "Změna měřítka grafu";
    case PanelControl::SpinEdit1: return "Změna počtu bodů";
    case PanelControl::SpinEdit2: return "Změna stupně polynomu";
    case PanelControl::StringGrid1: return kCell;
    case PanelControl::RadioButton2: return "Změna zadávání bodů";
    case PanelControl::CheckBox1: return "Volba „zadané body“";
    case PanelControl::CheckBox2: return "Volba „zadanou funkci“";
    case PanelControl::CheckBox3: return "Volba „m. nejmenších čtverců“";
    case PanelControl::CheckResiduals: return "Volba „Kreslit odchylky“";
    case PanelControl::CheckExact: return "Volba „Kreslit přesné řešení“";
  }
  // The switch has no default, so a compiler can warn about a control without a case; a value
  // outside the cases ends here and reads as a cell change.
  return kCell;
}

std::string StepLabel(const char* caption, std::string_view step) {
  std::string label = caption;
  // Undo with kClear gives "Zpět: Vymazání grafu".
  if (!step.empty()) label.append(": ").append(step);
  return label;
}

}  // namespace aprox::steps
