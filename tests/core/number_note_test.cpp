/*
 * Checks the notes and marks given to a number's text, both in an edit and in a point's cell. Each
 * case holds one text with the note expected in either place, and a single parameterized test runs
 * it through NumberTextMark and PointCellMark. The two differ for blank text alone, which an edit
 * leaves unmarked and a cell marks as empty.
 */
#include "base/number_note.h"

#include <gtest/gtest.h>

#include <string>

namespace aprox {
namespace {

struct NoteCase {
  const char* name;
  const char* text;
  const char* editNote;  // of a number edit
  const char* cellNote;  // of a point's cell
  MarkKind cellMark;
};

constexpr const char* kEmptyCell = "Prázdná buňka: Konstrukce z\u00A0ní přečte 0.";
constexpr const char* kOverflow =
    "Číslo je mimo rozsah programu, v\u00a0absolutní hodnotě větší než asi 1,8\u00a0·\u00a010³⁰⁸: Konstrukce ohlásí "
    "„Floating point overflow.“ a\u00a0graf nedokreslí.";

class NumberNote : public testing::TestWithParam<NoteCase> {};

TEST_P(NumberNote, SaysHowKonstrukceReadsTheText) {
  EXPECT_EQ(NumberTextMark(GetParam().text).note, GetParam().editNote);
  // The edit's kind follows from its note: an empty note starts with the terminating zero and
  // expects None, any other expects NotANumber.
  EXPECT_EQ(NumberTextMark(GetParam().text).kind, *GetParam().editNote ? MarkKind::NotANumber : MarkKind::None);
  // Kind and note are compared together, since a cell has a third kind, EmptyCell, that the edit
  // never gets here.
  EXPECT_EQ(PointCellMark(GetParam().text), (NumberMark{GetParam().cellMark, GetParam().cellNote}));
}

// A note quotes the leading part that can be read: "12abc" gives 12, and "  1e" gives 1, without
// its spaces, because an exponent needs digits. Point and comma both separate decimals, so
// -1,8e308 is a number, but it lies beyond the largest real, about 1.798e308, and gets the
// overflow note. 1e-400 is too small for a real yet gets no mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberNote,
    testing::Values(NoteCase{"Number", "-2.5", "", "", MarkKind::None},
                    NoteCase{"DecimalComma", "0,5", "", "", MarkKind::None},
                    NoteCase{"SpacesAround", " 7 ", "", "", MarkKind::None},
                    NoteCase{"TrailingLetters", "12abc", "Toto není číslo: Konstrukce z\u00A0něj přečte jen „12“.",
                             "Toto není číslo: Konstrukce z\u00A0něj přečte jen „12“.", MarkKind::NotANumber},
                    NoteCase{"LeadingSpacesAreNotQuoted", "  1e",
                             "Toto není číslo: Konstrukce z\u00A0něj přečte jen „1“.",
                             "Toto není číslo: Konstrukce z\u00A0něj přečte jen „1“.", MarkKind::NotANumber},
                    NoteCase{"Letters", "abc", "Toto není číslo: Konstrukce z\u00A0něj přečte 0.",
                             "Toto není číslo: Konstrukce z\u00A0něj přečte 0.", MarkKind::NotANumber},
                    // An empty edit is left alone; an empty cell adds a point at 0.
                    NoteCase{"Empty", "", "", kEmptyCell, MarkKind::EmptyCell},
                    NoteCase{"SpacesOnly", "   ", "", kEmptyCell, MarkKind::EmptyCell},
                    NoteCase{"TabIsNotASpace", "\t", "Toto není číslo: Konstrukce z\u00A0něj přečte 0.",
                             "Toto není číslo: Konstrukce z\u00A0něj přečte 0.", MarkKind::NotANumber},
                    // Beyond the 64-bit range the press ends with an overflow,
                    // also where only the leading part is read; the largest
                    // real and a number too small to matter read as they are.
                    NoteCase{"BeyondTheRange", "1e400", kOverflow, kOverflow, MarkKind::NotANumber},
                    NoteCase{"NegativeBeyondTheRange", "-1,8e308", kOverflow, kOverflow, MarkKind::NotANumber},
                    NoteCase{"LeadingPartBeyondTheRange", "1e400x", kOverflow, kOverflow, MarkKind::NotANumber},
                    NoteCase{"LargestReal", "1.7976931348623157e308", "", "", MarkKind::None},
                    NoteCase{"BelowTheSmallestReal", "1e-400", "", "", MarkKind::None}),
    [](const testing::TestParamInfo<NoteCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace aprox
