// The marks of the panel's number edits: an edit that "Konstrukce" reads
// otherwise than it looks, and both ends of an interval D(f) or a range of
// the graph whose ends it reads as equal or reversed, say what the press
// will do, and the press does it.
#include "panel/edit_mark.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "command_fixture.h"
#include "session/session.h"

namespace aprox {
namespace {

using C = PanelControl;

constexpr std::array<C, 6> kNumberEdits = {C::EditDX1, C::EditDX2, C::EditX1, C::EditX2, C::EditY1, C::EditY2};

const std::string kOverflow(kOverflowNote);
const std::string kDomainPoint = "Interval D(f) je jediný bod, od = do: Konstrukce zadanou funkci f(x) nenakreslí.";
const std::string kDomainReversed = "Interval D(f) je obrácený, od > do: Konstrukce zadanou funkci f(x) nenakreslí.";
const std::string kXEmpty =
    "Rozsah osy x je prázdný, x1 = x2: Konstrukce ohlásí „Floating point division by zero.“ a\u00a0graf nenakreslí.";
const std::string kXReversed =
    "Rozsah osy x je obrácený, x1 > x2: Konstrukce ohlásí „Floating point division by zero.“ a\u00a0graf nedokreslí.";
const std::string kYEmpty =
    "Rozsah osy y je prázdný, y1 = y2: Konstrukce ohlásí „Floating point division by zero.“ a\u00a0graf nenakreslí.";
const std::string kYReversed =
    "Rozsah osy y je obrácený, y1 > y2: Konstrukce ohlásí „Floating point division by zero.“ a\u00a0graf nedokreslí.";
const std::string kReadsFive = "Toto není číslo: Konstrukce z\u00A0něj přečte jen „5“.";

struct EditCase {
  const char* name;
  std::array<const char*, 6> texts;  // D(f) from, to; x1, x2; y1, y2
  std::array<std::string, 6> notes;  // of the same edits; empty when unmarked
  const char* errorBox;              // of a press with every part ticked
  bool functionDrawn;
};

class EditMarkTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditMarkTest, SaysWhatKonstrukceDoes) {
  const EditCase& c = GetParam();
  Session session;
  for (std::size_t i = 0; i < kNumberEdits.size(); ++i) session.SetText(kNumberEdits[i], c.texts[i]);
  for (const C check : {C::CheckBox1, C::CheckBox2, C::CheckBox3}) session.SetCheck(check, true);
  for (std::size_t i = 0; i < kNumberEdits.size(); ++i) {
    const NumberMark mark = EditMark(session.GetPanel(), kNumberEdits[i]);
    EXPECT_EQ(mark.note, c.notes[i]) << EntryOf(kNumberEdits[i]).name;
    EXPECT_EQ(mark.kind, c.notes[i].empty() ? MarkKind::None : MarkKind::NotANumber) << EntryOf(kNumberEdits[i]).name;
  }
  const Outcome outcome = session.Construct();
  EXPECT_EQ(outcome.errorBox, c.errorBox);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(testing_support::CountColor(session.State().Image, kFunctionColor) > 0, c.functionDrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditMarkTest,
    testing::Values(
        EditCase{"InOrder", {"-3", "3", "-3", "3", "-1", "6"}, {}, "", true},
        EditCase{"DomainOfOnePoint", {"2", "2,0", "-3", "3", "-1", "6"}, {kDomainPoint, kDomainPoint}, "", false},
        EditCase{"DomainReversed", {"3", "-3", "-3", "3", "-1", "6"}, {kDomainReversed, kDomainReversed}, "", false},
        EditCase{"XRangeEmpty",
                 {"-3", "3", "1", "1e0", "-1", "6"},
                 {"", "", kXEmpty, kXEmpty},
                 "Floating point division by zero.",
                 false},
        EditCase{"YRangeReversed",
                 {"-3", "3", "-3", "3", "6", "-1"},
                 {"", "", "", "", kYReversed, kYReversed},
                 "Floating point division by zero.",
                 false},
        EditCase{"YRangeEmptyAtZero",
                 {"-3", "3", "-3", "3", "-0", ""},
                 {"", "", "", "", kYEmpty, kYEmpty},
                 "Floating point division by zero.",
                 false},
        // The values compared are those the press reads: "5x" reads as 5.
        EditCase{"XRangeReversedAsRead",
                 {"-3", "3", "5x", "3", "-1", "6"},
                 {"", "", kReadsFive + " " + kXReversed, kXReversed},
                 "Floating point division by zero.",
                 false},
        // A number beyond the range ends the press before its pair matters.
        EditCase{"XBeyondTheRange",
                 {"-3", "3", "-1e400", "3", "-1", "6"},
                 {"", "", kOverflow},
                 "Floating point overflow.",
                 false},
        EditCase{"DomainBeyondTheRange",
                 {"-3", "1e999", "-3", "3", "-1", "6"},
                 {"", kOverflow},
                 "Floating point overflow.",
                 false}),
    [](const testing::TestParamInfo<EditCase>& param_info) { return std::string(param_info.param.name); });

TEST(EditMark, OnlyNumberEditsAreMarked) {
  Panel panel = StartUpPanel();
  panel.formula = "1e400";
  panel.pointCount = "1e400";
  EXPECT_EQ(EditMark(panel, C::Edit1), NumberMark{});
  EXPECT_EQ(EditMark(panel, C::SpinEdit1), NumberMark{});
}

}  // namespace
}  // namespace aprox
