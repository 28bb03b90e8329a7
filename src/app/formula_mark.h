// The formula in f(x) checked while it is typed: after a short pause in the
// typing, a formula the engine refuses is shown in red, and its tooltip and
// accessible description begin with where it goes wrong, why, and the usual
// fix. A formula the engine takes shows no mark and the help it had before.
#pragma once

class QLineEdit;

namespace aprox {

// From now on edit's text is checked as a formula.
void MarkFaultyFormula(QLineEdit* edit);

}  // namespace aprox
