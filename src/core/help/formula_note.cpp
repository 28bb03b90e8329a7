/*
 * Turns the diagnosis of a formula into text fit to show.
 */
#include "help/formula_note.h"

#include "formula/diagnose.h"
#include "io/shown_text.h"

namespace aprox {

std::string FormulaNote(std::string_view formula) { return io::ShownText(DiagnoseFormula(formula).message); }

}  // namespace aprox
