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
};

constexpr const char* kEmptyCell = "Prázdná buňka: Konstrukce z ní přečte 0.";

class NumberNote : public testing::TestWithParam<NoteCase> {};

TEST_P(NumberNote, SaysHowKonstrukceReadsTheText) {
  EXPECT_EQ(NotANumberNote(GetParam().text), GetParam().editNote);
  EXPECT_EQ(PointCellNote(GetParam().text), GetParam().cellNote);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberNote,
    testing::Values(
        NoteCase{"Number", "-2.5", "", ""},
        NoteCase{"DecimalComma", "0,5", "", ""},
        NoteCase{"SpacesAround", " 7 ", "", ""},
        NoteCase{"TrailingLetters", "12abc", "Toto není číslo: Konstrukce z něj přečte jen „12“.",
                 "Toto není číslo: Konstrukce z něj přečte jen „12“."},
        NoteCase{"LeadingSpacesAreNotQuoted", "  1e", "Toto není číslo: Konstrukce z něj přečte jen „1“.",
                 "Toto není číslo: Konstrukce z něj přečte jen „1“."},
        NoteCase{"Letters", "abc", "Toto není číslo: Konstrukce z něj přečte 0.",
                 "Toto není číslo: Konstrukce z něj přečte 0."},
        // An empty edit is left alone; an empty cell adds a point at 0.
        NoteCase{"Empty", "", "", kEmptyCell},
        NoteCase{"SpacesOnly", "   ", "", kEmptyCell},
        NoteCase{"TabIsNotASpace", "\t", "Toto není číslo: Konstrukce z něj přečte 0.",
                 "Toto není číslo: Konstrukce z něj přečte 0."}),
    [](const testing::TestParamInfo<NoteCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace aprox
