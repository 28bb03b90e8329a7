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

struct PanelInputs {
  std::string Edit1;  // the formula f(x)
  std::string EditDX1, EditDX2;
  std::string EditX1, EditX2, EditY1, EditY2;
  bool MouseMode = false;  // RadioButton2 selected
  std::int32_t SpinEdit1 = 0;
  std::int32_t SpinEdit2 = 0;
  // Point i of the table, columns 1..SpinEdit1 of StringGrid1.
  std::vector<TableCell> Table;
  bool CheckBox1 = false;  // "zadané body"
  bool CheckBox2 = false;  // "zadanou funkci"
  bool CheckBox3 = false;  // "m. nejmenších čtverců"
  // "Kreslit odchylky" of the result window: each point's residual as an
  // orange segment after the least-squares layer.
  bool DrawResiduals = false;
  // "Kreslit přesné řešení" of the result window: the exact least-squares
  // polynomial after the least-squares layer, in kExactColor.
  bool DrawExact = false;
};

}  // namespace aprox
