/*
 * Compiles formula texts to postfix programs and compares the result as readable text, so that
 * tables of short strings can state what operators, functions and numbers become. Failing texts
 * are compiled into a program filled beforehand with a marker pattern, which shows whether
 * anything was written. Texts built by repetition probe the last size that fits and the first that
 * does not. The token reader beneath is tested on its own, with chosen positions and with random
 * numbers held against the standard conversion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <string_view>

#include "formula/compile.h"

namespace aprox {
namespace {

// An empty name tells Render that the kind is not a listed opcode and is to be printed as its own
// character.
std::string_view OpcodeName(std::uint8_t kind) {
  switch (kind) {
    case opNeg: return "opNeg";
    case opSin: return "opSin";
    case opCos: return "opCos";
    case opExp: return "opExp";
    case opLn: return "opLn";
    case opArctan: return "opArctan";
    case opTan: return "opTan";
    case opSqr: return "opSqr";
    case opSqrt: return "opSqrt";
    case opAbs: return "opAbs";
    case opArcsin: return "opArcsin";
    case opArccos: return "opArccos";
    case opFact: return "opFact";
    default: return {};
  }
}

// The compiled items up to the first end marker, as text: a number by its
// shortest exact form, an opcode by its name, any other kind by its
// character ("1 X 2 ^ * 0.02 X * - 1 +"). A non-number item with a value
// other than 0 shows it as "X=5".
std::string Render(const TPostfixProgram& program) {
  // Without an end marker the loop runs to the end of the array, so the text of an untouched
  // program shows all of its items.
  std::string out;
  for (const TPostfixItem& item : program) {
    if (item.Kind == '%') break;
    if (!out.empty()) out += ' ';
    char number[32];
    const auto show = [&](double value) {
      // to_chars writes no terminating zero, so the text is appended as the range from the
      // buffer's start to the returned end.
      out.append(number, std::to_chars(number, number + sizeof number, value).ptr);
    };
    if (item.Kind == '$') {
      show(item.Value);
      continue;
    }
    const std::string_view name = OpcodeName(item.Kind);
    if (name.empty()) {
      out += static_cast<char>(item.Kind);
    } else {
      out += name;
    }
    // A stray value left on an operator or variable changes the text, so the comparison with the
    // expected program catches it.
    if (item.Value != 0) {
      out += '=';
      show(item.Value);
    }
  }
  return out;
}

// A program that no compilation produces, to tell whether one was written.
TPostfixProgram Untouched() {
  TPostfixProgram program;
  for (TPostfixItem& item : program) item = {'$', 42};
  return program;
}

// Comparing the texts is enough to notice an end marker anywhere, since it would cut the rendered
// text short.
bool IsUntouched(const TPostfixProgram& program) { return Render(program) == Render(Untouched()); }

struct Compiled {
  std::string_view text;
  std::string_view program;
};

// The rows fix the binding order. Powers group from the left, so 2^3^2 is (2^3)^2 = 64 and not
// 512, and a leading minus applies after ^ and *, so -x^2 at x = 3 is -9. Operands side by side
// compile without an operator between them, as in 2x. The long integer shows the exact value of
// its nearest double.
constexpr Compiled kCompiled[] = {
    {"1.00*x^2-0.02*x+1.00", "1 X 2 ^ * 0.02 X * - 1 +"},
    {"()", ""},
    {"+", ""},
    {"x+", "X +"},
    {"*x", "X *"},
    {"1,5*x", "1.5 X *"},
    {"pi", "3.141592653589793"},
    {"2pi", "2 3.141592653589793"},
    {"2^3^2", "2 3 ^ 2 ^"},
    {"-x^2", "X 2 ^ opNeg"},
    {"(-x)^2", "X opNeg 2 ^"},
    {"-(-x)", "X opNeg opNeg"},
    {"-x+1", "X opNeg 1 +"},
    {"-x*2", "X 2 * opNeg"},
    {"x*(-1)", "X 1 opNeg *"},
    {"-sin(x)", "X opSin opNeg"},
    {"SIN(X)^2", "X opSin 2 ^"},
    {"abs(x-1)", "X 1 - opAbs"},
    {"arctan(x)+arcsin(x)*arccos(x)", "X opArctan X opArcsin X opArccos * +"},
    {"SIN(X)COS(X)", "X opSin X opCos"},
    {"z", "Z"},
    {"s*n", "S N *"},
    {"k+r+t+y", "K R + T + Y +"},
    {"1-2-3", "1 2 - 3 -"},
    {"8/4/2", "8 4 / 2 /"},
    {"1+2*3", "1 2 3 * +"},
    {"1*2+3", "1 2 * 3 +"},
    {"2*3^2", "2 3 2 ^ *"},
    {"2^3*4", "2 3 ^ 4 *"},
    {"(1+2)*3", "1 2 + 3 *"},
    {"exp(ln(x))", "X opLn opExp"},
    {"sqr(x)*sqrt(x)/tan(x)-cos(x)", "X opSqr X opSqrt * X opTan / X opCos -"},
    {"fa(5)", "5 opFact"},
    {"2x", "2 X"},
    {"2(3)", "2 3"},
    {"sin()", "opSin"},
    // Numbers: the fast and the full conversion agree on the last digit.
    {"0.1+0.7", "0.1 0.7 +"},
    {"3.14159265358979323846", "3.141592653589793"},
    {"12345678901234567890", "12345678901234567168"},
    {"000.50", "0.5"},
};

TEST(CompileFormula, CompilesToPostfix) {
  for (const Compiled& c : kCompiled) {
    // The error starts out non-empty, so a successful compilation has to clear it and not merely
    // leave it alone.
    std::string error = "stale";
    TPostfixProgram program = Untouched();
    CompileFormula(c.text, error, program);
    EXPECT_EQ(error, "") << c.text;
    EXPECT_EQ(Render(program), c.program) << "text '" << c.text << "'";
    // Every item after the compiled ones is an end marker with value 0.
    const auto count = c.program.empty() ? 0 : std::count(c.program.begin(), c.program.end(), ' ') + 1;
    // Render puts one space between items, so the number of spaces plus one is the index where the
    // tail begins: "X +" has one space, and the tail runs from index 2.
    for (auto i = static_cast<std::size_t>(count); i < program.size(); ++i) {
      ASSERT_EQ(program[i].Kind, '%') << c.text << " item " << i;
      ASSERT_EQ(program[i].Value, 0) << c.text << " item " << i;
    }
  }
}

TEST(CompileFormula, NumbersBelowTheRangeUnderflowWithoutError) {
  std::string error;
  TPostfixProgram program;
  // The 5 stands at the 324th decimal place, and the nearest double is the smallest subnormal. In
  // the next text the 1 stands at the 401st place and becomes plain 0, still an item of its own.
  CompileFormula("0." + std::string(323, '0') + "5", error, program);  // 5E-324
  EXPECT_EQ(error, "");
  EXPECT_EQ(program[0].Value, std::numeric_limits<double>::denorm_min());
  CompileFormula("0." + std::string(400, '0') + "1+x", error, program);
  EXPECT_EQ(error, "");
  EXPECT_EQ(Render(program), "0 X +");
}

TEST(CompileFormula, PiIsTheNearest64BitReal) {
  std::string error;
  TPostfixProgram program;
  CompileFormula("pi", error, program);
  EXPECT_EQ(program[0].Kind, '$');
  EXPECT_EQ(program[0].Value, std::numbers::pi);
}

std::string Repeat(std::string_view part, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += part;
  return out;
}

// The text is an owning string because several rows build theirs with Repeat, whose result would
// not outlive a view.
struct Failed {
  std::string text;
  std::string_view error;
  std::string_view why;
};

// The size limits follow from counting. A leading minus with 128 operands and 127 additions makes
// 256 items, leaving no room for the end marker. Each nested "sin(" takes two stack entries, the
// function and its parenthesis, so 128 of them reach 256.
const Failed kFailed[] = {
    {"", "Chybny vyraz", "empty text"},
    {"x y", "Chybny vyraz", "rejected by the normalizer"},
    {")x(", "Chybny vyraz", "\")\" with no \"(\" open"},
    {"x)+(x", "Chybny vyraz", "\")\" with no \"(\" open"},
    {"1..2", "Chybne cislo", "two points"},
    {"1.2.3", "Chybne cislo", "two points"},
    {"x+1..2", "Chybne cislo", "two points after a valid part"},
    {"1" + std::string(309, '0'), "Chybne cislo", "1E309 is beyond the range of a 64-bit real"},
    {"2" + std::string(308, '0') + ".5", "Chybne cislo", "2E308 is beyond the range"},
    {"-x" + Repeat("+x", 127), "Chybny vyraz", "256 items"},
    {Repeat("x+", 200) + "x", "Chybny vyraz", "401 items"},
    {Repeat("(", 256) + "x" + Repeat(")", 256), "Chybny vyraz", "256 stack entries"},
    {Repeat("sin(", 128) + "x" + Repeat(")", 128), "Chybny vyraz", "256 stack entries"},
};

// Also holds when the fault comes late: "x+1..2" has a valid start, yet none of it may reach the
// program.
TEST(CompileFormula, FailsLeavingTheProgramUntouched) {
  for (const Failed& c : kFailed) {
    std::string error;
    TPostfixProgram program = Untouched();
    CompileFormula(c.text, error, program);
    EXPECT_EQ(error, c.error) << c.why;
    EXPECT_TRUE(IsUntouched(program)) << c.why;
  }
}

TEST(CompileFormula, FillsTheProgramToItsLastItem) {
  std::string error;
  TPostfixProgram program = Untouched();
  // 128 operands and 127 operators: 255 items, then the end marker at index 255.
  CompileFormula(Repeat("x+", 127) + "x", error, program);
  EXPECT_EQ(error, "");
  EXPECT_EQ(program[254].Kind, '+');
  EXPECT_EQ(program[255].Kind, '%');
  EXPECT_EQ(program[255].Value, 0);

  // 255 nested parentheses fit the operator stack.
  program = Untouched();
  // Parentheses produce no items, so this text tests the depth of the stack alone; one more level
  // is among the failing cases.
  CompileFormula(Repeat("(", 255) + "x" + Repeat(")", 255), error, program);
  EXPECT_EQ(error, "");
  EXPECT_EQ(Render(program), "X");

  // Long texts that compile to few items: the encoding is not bounded by the program.
  CompileFormula(Repeat("()", 5000) + "x", error, program);
  EXPECT_EQ(error, "");
  EXPECT_EQ(Render(program), "X");
}

// Positions count from 1. The length is that of the whole run of digits and points, and is set for
// numbers only.
struct TokenCase {
  std::string_view encoded;
  std::int32_t position;
  bool read;
  std::uint8_t kind;
  double value;
  std::int32_t length;
};

constexpr double kKept = -7;  // what an out-parameter holds when it is not set

// Starting inside a number reads the rest of it: position 2 of "1.00*X" sees ".00", value 0 and
// length 3. A malformed run is consumed whole as '#', with value 0. Other characters leave value
// and length as they were, so the length cannot be used to step past them.
constexpr TokenCase kTokens[] = {
    {"1.00*X", 1, true, '$', 1, 4},      {"1.00*X", 2, true, '$', 0, 3},  // the run from where reading starts
    {"1.00*X", 5, true, '*', kKept, -1}, {"1.00*X", 6, true, 'X', kKept, -1}, {"1.00*X", 7, false, 0, kKept, -1},
    {"1.00*X", 0, false, 0, kKept, -1},  {"", 1, false, 0, kKept, -1},        {"X+12.5)", 3, true, '$', 12.5, 4},
    {"1..2", 1, true, '#', 0, 4},        {"1.2.3*X", 1, true, '#', 0, 5},     {"0.02", 1, true, '$', 0.02, 4},
};

TEST(ReadToken, ReadsOneToken) {
  for (const TokenCase& c : kTokens) {
    std::uint8_t kind = 0;
    double value = kKept;
    std::int32_t length = -1;
    EXPECT_EQ(ReadToken(c.encoded, c.position, kind, value, length), c.read) << c.encoded << " at " << c.position;
    EXPECT_EQ(kind, c.kind) << c.encoded << " at " << c.position;
    EXPECT_EQ(value, c.value) << c.encoded << " at " << c.position;
    EXPECT_EQ(length, c.length) << c.encoded << " at " << c.position;
  }
}

TEST(ReadToken, NumbersAreCorrectlyRounded) {
  // Short runs take a fast path of their own; they must agree with the
  // correctly rounded conversion on every digit.
  std::mt19937_64 random(20240601);
  // The seed is fixed, so a failing run of digits comes up again on the next execution.
  for (int trial = 0; trial < 20000; ++trial) {
    const int digits = 1 + static_cast<int>(random() % 17);
    std::string run;
    for (int i = 0; i < digits; ++i) run += static_cast<char>('0' + random() % 10);
    const int point = static_cast<int>(random() % (digits + 1));
    // The point goes only between two digits, so a run never starts or ends with one. With four
    // digits and point 2, "1234" becomes "12.34", and the length expected below is 5, the point
    // included.
    if (point > 0 && point < digits) run.insert(static_cast<std::size_t>(point), ".");
    double expected = 0;
    std::from_chars(run.data(), run.data() + run.size(), expected);
    std::uint8_t kind = 0;
    double value = 0;
    std::int32_t length = 0;
    ASSERT_TRUE(ReadToken(run, 1, kind, value, length));
    ASSERT_EQ(kind, '$') << run;
    // Compared exactly, without a tolerance, because a difference in the last bit is just what a
    // shortcut in the conversion could introduce.
    ASSERT_EQ(value, expected) << run;
    ASSERT_EQ(length, static_cast<std::int32_t>(run.size())) << run;
  }
}

}  // namespace
}  // namespace aprox
