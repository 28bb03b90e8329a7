/*
 * Checks DiagnoseFormula from two sides: against tables that give the expected position, problem
 * and fix of a wrong formula, and against the engine's own verdict. EngineTakes gets that verdict
 * by compiling the text and counting operands in the resulting program; ExpectAgrees compares it
 * with the diagnosis and checks the form of the message and the worth of the fixes. The case
 * table, the fuzz corpus and the random texts go through ExpectAgrees, so a text needs no expected
 * answer to be useful. The remaining tests pin down complete messages, the shortening of a long
 * fix and the length limits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/arith_fault.h"
#include "formula/diagnose.h"
#include "formula/formula.h"

namespace aprox {
namespace {

// A count of zero or less gives the empty string.
std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Characters as the user sees them: UTF-8 sequences count once.
std::int32_t CharacterCount(std::string_view text) {
  std::int32_t count = 0;
  // A byte of the form 10xxxxxx continues a sequence and adds nothing: "č²" is four bytes but
  // counts 2. Broken UTF-8 is counted by the same rule, so a stray continuation byte counts 0 and
  // a lone lead byte 1.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Whether the engine takes the text, found without the diagnosis: the
// compiler's error text, then the operands of the program counted against
// its operators as the evaluator takes them.
bool EngineTakes(std::string_view text) {
  TPostfixProgram program;
  std::string error;
  CompileFormula(text, error, program);
  // The compiler reports only through the text, so an empty one means that it wrote a program.
  // Such a program can still be refused below, because the compiler lets some texts with missing
  // or surplus operands through.
  if (!error.empty()) return false;
  // The number of values that would lie on the evaluator's stack; the values themselves do not
  // matter here.
  int depth = 0;
  for (const TPostfixItem& item : program) {
    // The end marker: items behind it do not belong to the formula.
    if (item.Kind == '%') break;
    // A number or a variable pushes one value.
    if (item.Kind == '$' || std::string_view("KNRSTXYZ").find(static_cast<char>(item.Kind)) != std::string_view::npos) {
      ++depth;
    } else if (std::string_view("+-*/^").find(static_cast<char>(item.Kind)) != std::string_view::npos) {
      // A binary operator takes two values and leaves one, hence one less in the end. For "x+" the
      // depth is 1 when the + comes, so the text is refused here.
      if (depth < 2) return false;
      --depth;
    } else if (depth < 1) {
      // The other kinds, negation and the functions, replace the top value by their result. They
      // need one value and leave the depth as it was, which is why "sin()" fails at this point.
      return false;
    }
  }
  // Exactly one value may remain: "2(3)" leaves two and "()" leaves none, and both are refused.
  return depth == 1;
}

// What holds for the diagnosis of any text: it finds a fault exactly where
// the engine refuses the text, points into the text (or just past its end),
// says so in the one form, and offers only a fix that gets past the fault.
void ExpectAgrees(std::string_view text) {
  // The assertion below ends only this helper, not the test that called it. A caller that loops
  // has to ask for the failure itself if it wants to stop.
  const FormulaDiagnosis diagnosis = DiagnoseFormula(text);
  const bool takes = EngineTakes(text);
  ASSERT_EQ(diagnosis.faulty, !takes) << '"' << text << "\" " << diagnosis.message;
  if (takes) {
    EXPECT_EQ(diagnosis.message, "") << text;
    FormulaVars vars;
    // One value of X is enough, since a badly formed expression is refused whatever the variables
    // hold.
    vars.VarX = 0.5;
    std::string error;
    try {
      // Errors of value, such as a division by zero or an overflow, are no business of the
      // diagnosis: the first kind comes back as another text, the second as an exception that is
      // dropped. Only the text for a bad expression would contradict the verdict.
      EvaluateFormula(text, error, vars);
    } catch (const ArithmeticFault&) {
    }
    EXPECT_NE(error, TextOf(EvaluationError::BadExpression)) << text;
    return;
  }
  EXPECT_GE(diagnosis.position, 1) << text;
  // Positions count characters from 1, and one past the last is allowed for a fault that shows at
  // the end. For the empty text this leaves 1 as the sole possible position.
  EXPECT_LE(diagnosis.position, CharacterCount(text) + 1) << text;
  const std::string start = "Chyba na znaku " + std::to_string(diagnosis.position) + ": " + diagnosis.problem + ".";
  EXPECT_EQ(diagnosis.message.substr(0, start.size()), start) << text;
  // Without a first fix there may be no second one, and the message must stop after its first
  // sentence.
  if (diagnosis.fix.empty()) {
    EXPECT_EQ(diagnosis.otherFix, "") << text;
    EXPECT_EQ(diagnosis.message, start) << text;
  } else {
    EXPECT_NE(diagnosis.fix, text);
    EXPECT_TRUE(diagnosis.message.ends_with("“.")) << text;
    for (const std::string& fix : {diagnosis.fix, diagnosis.otherFix}) {
      if (fix.empty()) continue;
      const FormulaDiagnosis after = DiagnoseFormula(fix);
      // A fix may leave other faults behind, but not the same one at the same place. Both parts
      // are compared because a new fault may sit where the old one was: "2π" becomes "2pi", which
      // is again faulty at 2, now for the missing operator.
      EXPECT_FALSE(after.faulty && after.position == diagnosis.position && after.problem == diagnosis.problem)
          << text << " -> " << fix;
    }
  }
}

// Stricter than ExpectAgrees: the offered fix must equal the table's right form, and that form
// must have no fault left at all.
TEST(DiagnoseFormula, FindsTheUsualMistakesAndTheirFixes) {
  for (const UsualMistake& mistake : kUsualMistakes) {
    const FormulaDiagnosis diagnosis = DiagnoseFormula(mistake.wrong);
    EXPECT_TRUE(diagnosis.faulty) << mistake.wrong;
    EXPECT_EQ(diagnosis.position, mistake.position) << mistake.wrong;
    EXPECT_EQ(diagnosis.fix, mistake.right) << mistake.wrong;
    EXPECT_FALSE(DiagnoseFormula(mistake.right).faulty) << mistake.right;
  }
}

// One wrong text with what its diagnosis must say. The position counts characters from 1, and an
// empty fix states that none may be offered, so it is checked just like a filled one.
struct Case {
  std::string_view text;
  std::int32_t position;
  std::string_view problem;  // a part of it
  std::string_view fix;
  // Filled where two readings are likely, as for "x2", which may mean x*2 or x^2.
  std::string_view otherFix = "";
};

// clang-format off
constexpr Case kCases[] = {
    // names
    {"TG(X)", 1, "tangens se píše tan", "TAN(X)"},
    {"tg x", 1, "tangens se píše tan", "tan(x)"},
    {"2*tg  (x+1)", 3, "tangens se píše tan", "2*tan(x+1)"},
    {"tg-x", 1, "tangens se píše tan", "tan-x"},
    {"cotg(x)", 1, "kotangens se píše cos(x)/sin(x)", "cos(x)/sin(x)"},
    {"x/cot(x)", 3, "kotangens", "x/(cos(x)/sin(x))"},
    {"cotg(x)^2", 1, "kotangens", "(cos(x)/sin(x))^2"},
    {"e^x", 1, "číslo e program nezná, mocnina e^x se píše exp(x)", "exp(x)"},
    {"e+1", 1, "číslo e program nezná, píše se exp(1)", "exp(1)+1"},
    {"cotg", 1, "kotangens", ""},
    // log is the common logarithm: never offered as the natural one
    {"log(x)", 1, "„log“ program nezná, dekadický logaritmus se píše ln(x)/ln(10), přirozený ln(x)", "ln(x)/ln(10)"},
    {"LOG(X+1)*2", 1, "dekadický", "LN(X+1)/LN(10)*2"},
    {"2^log(x)", 3, "dekadický", "2^(ln(x)/ln(10))"},
    {"log(x)^2", 1, "dekadický", "(ln(x)/ln(10))^2"},
    {"1/log x", 3, "dekadický", "1/(ln(x)/ln(10))"},
    {"log", 1, "dekadický", ""},
    {"2*atan(x)", 3, "arkus tangens", "2*arctan(x)"},
    {"sinx", 1, "funkce sin musí hned následovat „(“", "sin(x)"},
    {"sqrtx+1", 1, "funkce sqrt", "sqrt(x)+1"},
    {"sin (x)", 1, "funkce sin", "sin(x)"},
    {"abs", 1, "funkce abs", ""},
    {"xy", 1, "proměnná je jen x", ""},
    {"2*tx", 3, "proměnná je jen x", ""},
    {"xpi", 1, "násobení se píše znakem *", "x*pi"},
    {"xsin(x)", 1, "násobení", "x*sin(x)"},
    {"foo(x)", 1, "neznámé jméno „foo“", ""},
    {"x+a", 3, "neznámé jméno „a“", ""},
    {"e^(x+1)", 1, "exp", "exp(x+1)"},
    {"e^-x", 1, "exp", "exp(-x)"},
    {"2*e", 3, "exp(1)", "2*exp(1)"},
    {"2.5e3*x", 4, "bez semilogaritmického tvaru", "2500*x"},
    {"1E+2", 2, "bez semilogaritmického tvaru", "100"},
    // signs and operators
    {"x*-1", 3, "smí stát jen na začátku vzorce nebo hned za „(“", "x*(-1)"},
    {"--x", 2, "„-“ smí stát", "-(-x)"},
    {"x^-sin(x)", 3, "„-“ smí stát", "x^(-sin(x))"},
    {"x**2", 2, "mocnina se píše znakem ^", "x^2"},
    {"x*/2", 3, "dvě znaménka operací za sebou", ""},
    {"(x+)", 3, "za znaménkem „+“ chybí", ""},
    {"x+", 2, "za znaménkem „+“ chybí", ""},
    {"*x", 1, "před znaménkem „*“ chybí", ""},
    {"-", 1, "za znaménkem „-“ chybí", ""},
    {"sin()", 1, "funkci sin chybí argument", ""},
    {"()", 2, "v\u00A0závorkách nic není", ""},
    {"+", 1, "chybí číslo nebo proměnná", ""},
    {"", 1, "vzorec je prázdný", ""},
    // operands side by side
    {"2pi", 2, "chybí znaménko operace", "2*pi"},
    {"x2", 2, "chybí znaménko operace", "x*2", "x^2"},
    {"1+pi2", 5, "chybí znaménko operace", "1+pi*2", "1+pi^2"},
    {"2*x2", 4, "chybí znaménko operace", "2*x*2", "2*x^2"},
    {"2x2", 2, "chybí znaménko operace", "2*x2"},
    {"sin(x)cos(x)", 7, "chybí znaménko operace", "sin(x)*cos(x)"},
    {"(x+1)(x-1)", 6, "chybí znaménko operace", "(x+1)*(x-1)"},
    {"2(x+1)", 2, "chybí znaménko operace", "2*(x+1)"},
    // numbers
    {"x*.5", 3, "mezi číslicemi", "x*0.5"},
    {"5.", 2, "mezi číslicemi", "5"},
    {"1..2", 1, "jen jednu desetinnou čárku nebo tečku", "1.2"},
    {"1.2.3", 1, "jen jednu desetinnou čárku nebo tečku", ""},
    {"1,,5*x", 1, "jen jednu desetinnou čárku nebo tečku", "1,5*x"},
    // parentheses
    {"sin(x+cos(x", 4, "se nikde neuzavírá", "sin(x+cos(x))"},
    {")x(", 1, "nemá před sebou svou „(“", ""},
    {"[x+1]*2", 1, "kulaté", "(x+1)*2"},
    // characters
    {"x³", 2, "znakem ^", "x^3"},
    {"x⁻¹", 2, "znakem ^", "x^(-1)"},
    {"x²+1", 2, "znakem ^", "x^2+1"},
    {"2×x", 2, "znakem *", "2*x"},
    {"2−x", 2, "znakem -", "2-x"},
    {"2π", 2, "pi", "2pi"},
    {"√x", 1, "sqrt", "sqrt(x)"},
    {"čas", 1, "nedovolený znak „č“", ""},
    {"1+č²", 3, "nedovolený znak „č“", ""},
    {"|x|", 1, "abs(…)", "abs(x)"},
    {"2*|x-1|+1", 3, "abs(…)", "2*abs(x-1)+1"},
    {"|x", 1, "abs(…)", ""},
    {"2 x + 1", 2, "mezery", "2*x+1"},
    {"x\t", 2, "mezery", "x"},
    {"x%2", 2, "nedovolený znak „%“", ""},
};
// clang-format on

TEST(DiagnoseFormula, PointsAtTheFaultAndOffersTheFix) {
  for (const Case& c : kCases) {
    const FormulaDiagnosis diagnosis = DiagnoseFormula(c.text);
    EXPECT_TRUE(diagnosis.faulty) << c.text;
    EXPECT_EQ(diagnosis.position, c.position) << c.text << ": " << diagnosis.message;
    // Searched for as a part, so a case can name just the telling words; complete wordings are
    // compared in SaysItInOneSentenceAndTheFixInAnother.
    EXPECT_NE(diagnosis.problem.find(c.problem), std::string::npos) << c.text << ": " << diagnosis.message;
    EXPECT_EQ(diagnosis.fix, c.fix) << c.text << ": " << diagnosis.message;
    EXPECT_EQ(diagnosis.otherFix, c.otherFix) << c.text << ": " << diagnosis.message;
    // Adds the engine's view: the table calls the text faulty, and the engine must refuse it too.
    ExpectAgrees(c.text);
  }
}

// Compares whole messages for one fix, for none and for two joined by "nebo".
TEST(DiagnoseFormula, SaysItInOneSentenceAndTheFixInAnother) {
  EXPECT_EQ(DiagnoseFormula("tg(x)").message,
            "Chyba na znaku 1: „tg“ program nezná, tangens se píše tan. Zkuste „tan(x)“.");
  EXPECT_EQ(DiagnoseFormula("x+").message, "Chyba na znaku 2: za znaménkem „+“ chybí číslo nebo proměnná.");
  EXPECT_EQ(DiagnoseFormula("x2").message,
            "Chyba na znaku 2: chybí znaménko operace, například * pro násobení. Zkuste „x*2“ nebo „x^2“.");
  // Without a fault the position is 0, a value that no real position takes.
  const FormulaDiagnosis fine = DiagnoseFormula("1.00*x^2-0.02*x+1.00");
  EXPECT_FALSE(fine.faulty);
  EXPECT_EQ(fine.message, "");
  EXPECT_EQ(fine.position, 0);
}

TEST(DiagnoseFormula, ShowsALongFixAroundTheChange) {
  // 30 times two characters put the "tg" at character 61. The repaired formula has 126 characters,
  // too many to be quoted whole.
  const std::string head = Repeat("x+", 30);
  const std::string tail = Repeat("+x", 30);
  const FormulaDiagnosis diagnosis = DiagnoseFormula(head + "tg(x)" + tail);
  EXPECT_EQ(diagnosis.position, 61);
  EXPECT_EQ(diagnosis.fix, head + "tan(x)" + tail);
  // The message shows a piece of the fix with the change inside, cut on both sides.
  const std::string lead = "Chyba na znaku 61: „tg“ program nezná, tangens se píše tan. Zkuste „…";
  ASSERT_TRUE(diagnosis.message.starts_with(lead)) << diagnosis.message;
  ASSERT_TRUE(diagnosis.message.ends_with("…“.")) << diagnosis.message;
  // What is left between the lead and the closing "…“." is the quoted piece. Lengths are in bytes
  // on both sides, so the multi-byte quotes and dots do no harm.
  const std::string shown =
      diagnosis.message.substr(lead.size(), diagnosis.message.size() - lead.size() - std::string_view("…“.").size());
  EXPECT_NE(diagnosis.fix.find(shown), std::string::npos) << shown;
  // The plus signs on both sides prove that the cut did not fall right at the change.
  EXPECT_NE(shown.find("+tan(x)+"), std::string::npos) << shown;
  // The formula is plain ASCII, so 45 bytes are also 45 characters.
  EXPECT_LE(shown.size(), 45u) << shown;
}

TEST(DiagnoseFormula, SaysHowLongAFormulaMayBe) {
  // 129 operands and 128 operators: the last x would be the 256th item.
  const std::string items = Repeat("x+", 128) + "x";
  FormulaDiagnosis diagnosis = DiagnoseFormula(items);
  // 128 pairs of two characters come before the last x, so it is character 257.
  EXPECT_EQ(diagnosis.position, 257);
  EXPECT_NE(diagnosis.problem.find("příliš dlouhý: smí mít nejvýše 255 "), std::string::npos) << diagnosis.problem;
  // One pair less gives 128 operands and 127 operators, 255 items, which just fit.
  EXPECT_FALSE(DiagnoseFormula(Repeat("x+", 127) + "x").faulty);

  // Nesting has its own limit of 255. There is a single operand here, so the program stays short
  // and it is the 256th "(" that is refused.
  diagnosis = DiagnoseFormula(Repeat("(", 256) + "x" + Repeat(")", 256));
  EXPECT_EQ(diagnosis.position, 256);
  EXPECT_NE(diagnosis.problem.find("nejvýše 255 "), std::string::npos) << diagnosis.problem;
  EXPECT_FALSE(DiagnoseFormula(Repeat("(", 255) + "x" + Repeat(")", 255)).faulty);
}

TEST(DiagnoseFormula, AgreesWithTheEngineOnTheFuzzCorpus) {
  const std::filesystem::path corpus = APROX_FORMULA_CORPUS;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    // Binary mode keeps the bytes as they are on platforms that would otherwise translate line
    // ends.
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ++files;
    // The whole file is tried as a formula as well, which gives a second, different text from each
    // file of 8 bytes or more.
    ExpectAgrees(bytes);
    // The fuzzer reads the first 8 bytes as the value of X, the rest as the formula.
    if (bytes.size() >= 8) ExpectAgrees(std::string_view(bytes).substr(8));
  }
  // Guards against an empty or wrong directory, where the loop would check nothing and the test
  // would still pass.
  EXPECT_GT(files, 10);
}

TEST(DiagnoseFormula, AgreesWithTheEngineOnRandomTexts) {
  // Pieces of formulas right and wrong, and single bytes of every kind.
  const std::vector<std::string_view> pieces = {
      "x", "X",      "2",   "1.5",  "0,5",  ".",     ",",   "+",  "-",  "*",  "/",  "^",    "(",
      ")", "((",     "))",  "sin",  "sin(", "SQRT(", "fa(", "pi", "e",  "E",  "tg", "log",  "cotg",
      "|", "arctg(", "ln(", "exp(", "abs",  "s",     "n",   "y",  "q",  " ",  "\t", "²",    "⁻",
      "×", "π",      "√",   "č",    "1e-3", "e^",    "[",   "]",  "**", "--", "()", "1..2", "99999999999999999999"};
  // The fixed seed gives the same texts in each run, so a failure can be repeated. Plain
  // remainders are used below because the sequence of mt19937 is fixed by the standard, while that
  // of the library's distributions is not.
  std::mt19937 random(20261215);
  for (int trial = 0; trial < 30000; ++trial) {
    std::string text;
    // From 0 to 11 pieces, so the empty text occurs too.
    const int count = static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) {
      if (random() % 10 == 0) {
        // About one piece in ten is a single byte from 0 to 255, which brings in control
        // characters, NUL and broken UTF-8.
        text += static_cast<char>(random() % 256);
      } else {
        text += pieces[random() % pieces.size()];
      }
    }
    ExpectAgrees(text);
    // Stops at the first text that fails, since the assertion in ExpectAgrees does not end this
    // loop and thousands of trials could repeat the same message.
    if (HasFatalFailure() || HasNonfatalFailure()) break;
  }
}

}  // namespace
}  // namespace aprox
