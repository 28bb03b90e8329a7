/*
 * Checks the first stage of reading a formula: NormalizeFormula turns the text into a compact
 * encoding with capital letters, decimal points and one byte for each function name, or returns
 * one fixed error text. A table of accepted texts and a table of rejected ones drive the main
 * tests. Expected encodings are written readably and translated by Encoded, because the opcode
 * bytes cannot be typed legibly. The accepted table also serves NormalizeInto, which writes into
 * the caller's buffer. The remaining tests try every byte value in one context and a very long
 * text.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "formula/normalize.h"
#include "formula/postfix.h"

namespace aprox {
namespace {

// An encoded text written readably: "{sin}" stands for the byte of opSin,
// "{neg}" for opNeg, and so on.
std::string Encoded(std::string_view readable) {
  struct Name {
    std::string_view name;
    std::uint8_t code;
  };
  // The size must follow the list: one entry too many does not compile, and one too few leaves an
  // entry with an empty name.
  constexpr std::array<Name, 13> kNames = {{{"neg", opNeg},
                                            {"sin", opSin},
                                            {"cos", opCos},
                                            {"exp", opExp},
                                            {"ln", opLn},
                                            {"arctan", opArctan},
                                            {"tan", opTan},
                                            {"sqr", opSqr},
                                            {"sqrt", opSqrt},
                                            {"abs", opAbs},
                                            {"arcsin", opArcsin},
                                            {"arccos", opArccos},
                                            {"fa", opFact}}};
  std::string out;
  for (std::size_t i = 0; i < readable.size(); ++i) {
    if (readable[i] != '{') {
      out += readable[i];
      continue;
    }
    // A "{" must have its "}" further on, since both the name and the place to continue are taken
    // from it. In "{sin}(X)" the brace closes at 4, and the three characters from 1 on are the
    // name.
    const std::size_t close = readable.find('}', i);
    const std::string_view name = readable.substr(i + 1, close - i - 1);
    bool found = false;
    for (const Name& entry : kNames) {
      // Whole names are compared, so "sqr" does not match the entry "sqrt".
      if (entry.name == name) {
        out += static_cast<char>(entry.code);
        found = true;
      }
    }
    // An unknown name is a slip in the table, reported here so that it is not mistaken for a fault
    // of the normalizer.
    EXPECT_TRUE(found) << "no opcode named " << name;
    // The loop's own step then moves past the closing brace.
    i = close;
  }
  return out;
}

// Accepted means by this stage alone: "2x" and "x+" are in the table although they cannot be
// evaluated.
struct Accepted {
  std::string_view text;
  std::string_view encoded;  // readable, see Encoded
};

// Texts the normalizer accepts, with their encodings.
constexpr Accepted kAccepted[] = {
    {"1.00*x^2-0.02*x+1.00", "1.00*X^2-0.02*X+1.00"},
    {"-sin(x)^2", "{neg}{sin}(X)^2"},
    {"sin(x)", "{sin}(X)"},
    {"SIN(X)", "{sin}(X)"},
    {"Sin(X)", "{sin}(X)"},
    {"1,5*x", "1.5*X"},
    {"1,,5", "1..5"},
    {"x*(-1)", "X*({neg}1)"},
    {"(-x)", "({neg}X)"},
    {"(+x)", "(X)"},
    {"+x", "X"},
    {"+", ""},
    {"-x+1", "{neg}X+1"},
    {"x-(+x)-(-x)", "X-(X)-({neg}X)"},
    {"1..2", "1..2"},
    {"1.2.3", "1.2.3"},
    {"pi", "P"},
    {"2pi", "2P"},
    {"pi(2)", "P(2)"},
    {"pi2", "P2"},
    {"s*n", "S*N"},
    {"s+r*t", "S+R*T"},
    {"z+k", "Z+K"},
    {"x+y", "X+Y"},
    {"sqrt(x)", "{sqrt}(X)"},
    {"sqr(x)", "{sqr}(X)"},
    {"arctan(x)+arcsin(x)*arccos(x)", "{arctan}(X)+{arcsin}(X)*{arccos}(X)"},
    {"abs(x)/cos(x)", "{abs}(X)/{cos}(X)"},
    {"exp(ln(tan(x)))", "{exp}({ln}({tan}(X)))"},
    {"fa(5)", "{fa}(5)"},
    {"SIN(X)COS(X)", "{sin}(X){cos}(X)"},
    {"2^3^2", "2^3^2"},
    // The order of parentheses and missing operands are the later stages' matter.
    {")x(", ")X("},
    {"x+", "X+"},
    {"*x", "*X"},
    {"()", "()"},
    {"sin()", "{sin}()"},
    {"2x", "2X"},
    {"2(3)", "2(3)"},
};

TEST(NormalizeFormula, EncodesAcceptedTexts) {
  for (const Accepted& c : kAccepted) {
    // Encoding and error text come back in the same string, so equality also shows that the text
    // was not rejected. An empty result is a valid encoding, as "+" shows, while the empty text
    // itself is an error.
    EXPECT_EQ(NormalizeFormula(c.text), Encoded(c.encoded)) << "text '" << c.text << "'";
  }
}

// Texts the normalizer rejects, each with the rule that rejects it.
struct Rejected {
  std::string_view text;
  // Shown when the check fails. The test cannot tell which rule rejected the text, because the
  // answer is the same for each.
  std::string_view why;
};

// The last entry gives its length explicitly: without it the view would end at the NUL and hold
// just "x", which is accepted.
const Rejected kRejected[] = {
    {"", "the empty text holds no formula"},
    {"x*-1", "operator followed by -"},
    {"x^-2", "operator followed by -"},
    {"--x", "operator followed by -"},
    {"x+*2", "operator followed by *"},
    {"(x+)", "operator followed by )"},
    {".5", "point at the first position"},
    {"5.", "point at the last position"},
    {"x.5", "point after a letter"},
    {"5.x", "point before a letter"},
    {"(.5)", "point after ("},
    {"p", "a one-letter word must be a variable"},
    {"e", "a one-letter word must be a variable"},
    {"e(x)", "a one-letter word must be a variable"},
    {"a(x)", "a one-letter word must be a variable"},
    {"1e5", "numbers have no exponent"},
    {"pix", "two letters side by side form one word"},
    {"xy", "two letters side by side form one word"},
    {"sinx", "a function name needs ( right after it"},
    {"sqrtx", "a function name needs ( right after it"},
    {"abs", "a function name needs ( right after it"},
    {"abs x", "space"},
    {"sin (x)", "space"},
    {"sinus(x)", "not a function name"},
    {"log(x)", "G is not allowed"},
    {"ob(x)", "O may not start a word"},
    {"(b)", "B may not start a word"},
    {"x)", "more closing than opening parentheses"},
    {"(x", "more opening than closing parentheses"},
    {"sin(x", "more opening than closing parentheses"},
    {"x y", "space"},
    {"x\t", "tab"},
    {"1;2", "punctuation"},
    {"d", "D is not allowed"},
    {"\xc4\x8d", "a letter with a diacritic (UTF-8)"},
    {"\xe8", "a byte above 127"},
    {"\xc8(x)", "an opcode byte typed into the text"},
    {std::string_view("x\0", 2), "a control character"},
};

TEST(NormalizeFormula, RejectsWithTheOneText) {
  for (const Rejected& c : kRejected) {
    EXPECT_EQ(NormalizeFormula(c.text), "Chybny vyraz") << "text '" << c.text << "': " << c.why;
  }
}

TEST(NormalizeFormula, EveryAllowedCharacterAloneOrInContext) {
  // Each byte on its own inside "x+?": only digits and variable letters pass.
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    // The place after + asks for an operand, so operators, points and parentheses fail here
    // although they are allowed elsewhere. Appending a char keeps a NUL as a third character.
    const std::string text = std::string("x+") + c;
    // A lone P or E is no variable and must fail, although both letters occur in longer words.
    const bool expected =
        (c >= '0' && c <= '9') || std::string_view("KNRSTXYZknrstxyz").find(c) != std::string_view::npos;
    EXPECT_EQ(NormalizeFormula(text) != "Chybny vyraz", expected) << "byte " << byte;
  }
}

TEST(NormalizeInto, WritesNoMoreThanTheTextIsLong) {
  // The encoding never grows: a guard byte right after room for the text stays.
  for (const Accepted& c : kAccepted) {
    // NormalizeInto is given no buffer size, so it relies on the caller to provide as many bytes
    // as the text has. The one extra byte is the guard.
    std::string buffer(c.text.size() + 1, '#');
    const auto length = NormalizeInto(c.text, buffer.data());
    ASSERT_TRUE(length.has_value()) << c.text;
    // Function names and a dropped leading plus make the result shorter: "sin(x)" goes from 6
    // bytes to 4. Texts such as "2^3^2" keep their length and come right up to the guard.
    EXPECT_LE(*length, c.text.size());
    EXPECT_EQ(buffer.back(), '#') << c.text;
  }
}

TEST(NormalizeFormula, LongTextsAreScannedWhole) {
  // This stage sets no limit on nesting; it has to handle 100000 open parentheses at once and
  // still balance them.
  std::string text(100000, '(');
  text += 'x';
  text += std::string(100000, ')');
  EXPECT_EQ(NormalizeFormula(text), [] {
    std::string encoded(100000, '(');
    encoded += 'X';
    return encoded + std::string(100000, ')');
  }());
  // The last of 200001 characters is now wrong, both as a space and as a missing parenthesis. It
  // is noticed only if the scan reaches the end.
  text.back() = ' ';
  EXPECT_EQ(NormalizeFormula(text), "Chybny vyraz");
}

}  // namespace
}  // namespace aprox
