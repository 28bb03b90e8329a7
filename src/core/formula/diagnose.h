// Where a formula text goes wrong, why, and the usual fix: what the panel
// says beside f(x) while the formula is typed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace aprox {

// A text is faulty exactly when the engine can compute it for no x: the
// compiler refuses it, or its program lacks an operand or an operator, which
// the evaluator reports as "Chybný výraz" whatever x is.
struct FormulaDiagnosis {
  bool faulty = false;
  std::int32_t position = 0;  // 1-based, in characters as the user sees them (UTF-8)
  std::string problem;        // what is wrong there, in Czech, from a lower-case letter
  std::string fix;            // the corrected formula; empty where no usual fix is known
  std::string otherFix;       // a second reading of the same text ("x2": x^2 beside x*2); often empty
  // "Chyba na znaku N: <problem>. Zkuste „<fix>“." (or "Zkuste „<fix>“ nebo
  // „<otherFix>“."; without the last sentence when there is no fix; a long
  // fix is cut to the part around the change, a long name quoted in the
  // problem to its start); empty when the text is not faulty. The panel
  // shows it as help/formula_note.h gives it.
  std::string message;
};

FormulaDiagnosis DiagnoseFormula(std::string_view text);

// While the formula is typed it is checked this long after the last change
// (and after the last key is let go), not at every key.
inline constexpr int kFormulaCheckPauseMs = 300;

// A mistake that newcomers to the formula language make, where the diagnosis
// points and what it offers instead; the manual lists them.
struct UsualMistake {
  std::string_view wrong;
  std::int32_t position;
  std::string_view right;
  std::string_view why;
};

// clang-format off
inline constexpr std::array<UsualMistake, 16> kUsualMistakes{{
  {"tg(x)", 1, "tan(x)", "tangens se píše tan"},
  {"tg x", 1, "tan(x)", "tangens se píše tan a jeho argument do závorky"},
  {"cotg(x)", 1, "cos(x)/sin(x)", "kotangens program nezná, je to cos(x)/sin(x)"},
  {"arctg(x)", 1, "arctan(x)", "arkus tangens se píše arctan"},
  {"log(x)", 1, "ln(x)/ln(10)",
   "log program nezná; dekadický logaritmus je ln(x)/ln(10), přirozený logaritmus se píše ln(x)"},
  {"e^x", 1, "exp(x)", "mocnina čísla e se píše exp"},
  {"2x", 2, "2*x", "násobení se vždy píše znakem *"},
  {"sin x", 1, "sin(x)", "argument funkce se píše do závorky hned za její jméno"},
  {"x^-1", 3, "x^(-1)", "znaménko za znaménkem operace musí být v závorce"},
  {"1e-3", 2, "0.001", "čísla se píší bez semilogaritmického tvaru"},
  {"x²", 2, "x^2", "mocnina se píše znakem ^"},
  {"(x+1", 1, "(x+1)", "každá závorka se musí uzavřít"},
  {"x+1)", 4, "x+1", "závorka „)“ navíc"},
  {"|x|", 1, "abs(x)", "absolutní hodnota se píše abs(…)"},
  {"2 * x", 2, "2*x", "mezery se nepíší"},
  {".5", 1, "0.5", "desetinná tečka stojí mezi číslicemi"},
}};
// clang-format on

}  // namespace aprox
