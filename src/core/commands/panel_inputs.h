// A snapshot of the control panel's inputs, taken when a command starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace aprox {

struct TableCell {
  std::string x;  // row 0
  std::string y;  // row 1
};

// What the panel's edits, its radio pair and its check boxes hold: the same
// in the panel (Panel) and in a snapshot of its inputs.
struct PanelFields {
  std::string formula;               // Edit1, f(x)
  std::string domainFrom, domainTo;  // EditDX1, EditDX2
  std::string windowX1, windowX2;    // EditX1, EditX2
  std::string windowY1, windowY2;    // EditY1, EditY2
  bool mouseMode = false;            // RadioButton2 selected
  bool drawPoints = false;           // CheckBox1, "zadané body"
  bool drawFunction = false;         // CheckBox2, "zadanou funkci"
  bool drawFit = false;              // CheckBox3, "m. nejmenších čtverců"
  // CheckResiduals, "Kreslit odchylky" of the result window: each point's
  // residual as an orange segment after the least-squares layer.
  bool drawResiduals = false;
  // CheckExact, "Kreslit přesné řešení" of the result window: the exact
  // least-squares polynomial after the least-squares layer, in kExactColor.
  bool drawExact = false;

  friend bool operator==(const PanelFields&, const PanelFields&) = default;
};

// The fields with the values the spin edits stand for and the points the
// table gives.
struct PanelInputs : PanelFields {
  std::int32_t pointCount = 0;  // SpinEdit1
  std::int32_t degree = 0;      // SpinEdit2
  // Point i of the table: columns 1..pointCount of StringGrid1.
  std::vector<TableCell> table;
};

}  // namespace aprox
