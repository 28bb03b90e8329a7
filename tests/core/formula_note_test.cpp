// The note beside f(x): the diagnosis as every message shows quoted text,
// short whatever the formula's length.
#include "help/formula_note.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace aprox {
namespace {

std::string Repeat(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

TEST(FormulaNote, EscapesControlCharacters) {
  EXPECT_EQ(FormulaNote("x+\u202E1"), "Chyba na znaku 3: nedovolený znak „\\u{202E}“.");
  EXPECT_EQ(FormulaNote("tg(x)+\x1B[2J"),
            "Chyba na znaku 1: „tg“ program nezná, tangens se píše tan. Zkuste „tan(x)+\\x1B[2J“.");
  EXPECT_EQ(FormulaNote("sin(x)"), "");
}

// The longest formula an edit holds, of every kind of fault that quotes it.
TEST(FormulaNote, StaysShortForTheLongestFormula) {
  constexpr std::size_t kLongest = 32767;
  const std::string cases[] = {
      Repeat("xy", kLongest / 2) + "x",             // a name quoted, a product offered
      Repeat("q", kLongest),                        // an unknown name
      Repeat("(", kLongest - 1) + "x",              // unclosed: the fix closes every one
      "tg(x)" + Repeat(" x", (kLongest - 5) / 2),   // spaces: the fix drops every one
      "[" + Repeat("[x]+", (kLongest - 1) / 4),     // brackets: the fix changes every one
      Repeat("\u202E", kLongest),                   // control characters
      "tg(x)+" + Repeat("\u0085", (kLongest - 6)),  // control characters in the fix
  };
  for (const std::string& formula : cases) {
    const std::string note = FormulaNote(formula);
    EXPECT_TRUE(note.starts_with("Chyba na znaku ")) << note.substr(0, 80);
    EXPECT_LE(CharacterCount(note), 400u) << note;
    EXPECT_TRUE(note.ends_with(".")) << note;
  }
}

}  // namespace
}  // namespace aprox
