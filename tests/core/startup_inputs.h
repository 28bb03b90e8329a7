// The control panel's inputs as the panel starts, for the tests and the
// benchmarks.
#pragma once

#include "commands/panel_inputs.h"

namespace aprox::testing_support {

// The control panel as it starts: the sample table, table mode, degree 2,
// points and function ticked.
inline PanelInputs StartupInputs() {
  PanelInputs in;
  in.Edit1 = "1.00*x^2-0.02*x+1.00";
  in.EditDX1 = "-3";
  in.EditDX2 = "3";
  in.EditX1 = "-3";
  in.EditX2 = "3";
  in.EditY1 = "-1";
  in.EditY2 = "6";
  in.MouseMode = false;
  in.SpinEdit1 = 5;
  in.SpinEdit2 = 2;
  in.Table = {{"-2", "5.1"}, {"-1", "1.9"}, {"0", "1.1"}, {"1", "2.1"}, {"2", "4.9"}};
  in.CheckBox1 = true;
  in.CheckBox2 = true;
  in.CheckBox3 = false;
  return in;
}

}  // namespace aprox::testing_support
