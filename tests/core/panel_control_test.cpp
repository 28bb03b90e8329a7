#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/panel.h"
#include "panel/panel_control.h"

namespace aprox {
namespace {

using layout::ControlKind;

// A change of the control's value as its kind of widget makes it.
void ChangeAsItsWidget(Panel& panel, const PanelControlEntry& entry) {
  switch (entry.kind) {
    case ControlKind::Edit:
    case ControlKind::SpinEdit: *TextOf(panel, entry.control) += "7"; break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: *CheckOf(panel, entry.control) = !*CheckOf(panel, entry.control); break;
    case ControlKind::StringGrid: panel.table.SetCell(1, 0, "changed"); break;
    default: FAIL() << entry.name << " holds no value";
  }
}

class PanelControlList : public ::testing::TestWithParam<PanelControlEntry> {};

// A front end finds each control by the name in the list and handles its
// value by the kind the list gives: the value is where that kind keeps it,
// and a change of it is reported as a change of that control alone.
TEST_P(PanelControlList, NameAndKindReachTheControlsValue) {
  const PanelControlEntry& entry = GetParam();
  EXPECT_EQ(ControlNamed(entry.name), entry.control);
  const bool text = entry.kind == ControlKind::Edit || entry.kind == ControlKind::SpinEdit;
  const bool check = entry.kind == ControlKind::CheckBox || entry.kind == ControlKind::RadioButton;
  EXPECT_EQ(TextOf(StartUpPanel(), entry.control) != nullptr, text);
  EXPECT_EQ(CheckOf(StartUpPanel(), entry.control) != nullptr, check);
  EXPECT_EQ(RangeOf(entry.control) != nullptr, entry.kind == ControlKind::SpinEdit);
  EXPECT_TRUE(!entry.holdsNumber || entry.kind == ControlKind::Edit);

  const Panel before = StartUpPanel();
  Panel after = before;
  ChangeAsItsWidget(after, entry);
  EXPECT_EQ(ChangedControls(before, after), std::vector<PanelControl>{entry.control});
}

// The value of an edit, the radio pair or a check box is the same field in
// the panel and in its inputs, and a lesson of the panel sets it on another
// panel; the exact switch is no lesson's and stays as that panel has it.
// (The spin edits and the table are read, not shared: their own tests.)
TEST_P(PanelControlList, AFieldCrossesIntoTheInputsAndThroughALesson) {
  const PanelControlEntry& entry = GetParam();
  if (entry.kind == ControlKind::SpinEdit || entry.kind == ControlKind::StringGrid) return;
  Panel changed = StartUpPanel();
  ChangeAsItsWidget(changed, entry);
  EXPECT_EQ(static_cast<const PanelFields&>(GatherInputs(changed)), static_cast<const PanelFields&>(changed));
  Panel set = StartUpPanel();
  SetFromLesson(set, LessonOf(changed, {}));
  const bool kept = entry.control == PanelControl::CheckExact;
  EXPECT_EQ(ChangedControls(StartUpPanel(), set),
            kept ? std::vector<PanelControl>{} : std::vector<PanelControl>{entry.control});
}

INSTANTIATE_TEST_SUITE_P(Controls, PanelControlList, ::testing::ValuesIn(kPanelControlList),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PanelControlList, NoControlOfAnotherName) {
  for (const char* name : {"", "RadioButton1", "Button3", "edit1", "Edit1 "})
    EXPECT_EQ(ControlNamed(name), std::nullopt) << name;
}

}  // namespace
}  // namespace aprox
