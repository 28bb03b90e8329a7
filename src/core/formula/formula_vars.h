// The formula variables. Only VarX is ever written (by the function layer);
// the others stay 0 for the whole run.
#pragma once

namespace aprox {

struct FormulaVars {
  double VarX = 0;
  double VarY = 0;
  double VarT = 0;
  double VarR = 0;
  double VarS = 0;
  double VarK = 0;
  double VarN = 0;
};

}  // namespace aprox
