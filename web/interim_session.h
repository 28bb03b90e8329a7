// INTERIM: a stand-in for the core's session while it is being built; to be
// replaced by session/session.h. Not committed.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/arith_fault.h"
#include "commands/commands.h"
#include "commands/fit_result.h"
#include "commands/startup_inputs.h"
#include "io/lesson.h"
#include "io/lesson_json.h"
#include "io/point_set_csv.h"
#include "io/table_block.h"

namespace aprox {

inline constexpr const char* kAppTitle = "Aproximace";

// All() casts the integers 0 to 14 back to these enumerators, so the values must stay consecutive
// from zero, and adding or removing a control means changing the 15 in that loop.
enum class PanelControl { Edit1, EditDX1, EditDX2, EditX1, EditX2, EditY1, EditY2, SpinEdit1, SpinEdit2, StringGrid1,
                          RadioButton2, CheckBox1, CheckBox2, CheckBox3, CheckResiduals };

// Tests characters only, not the form of the number: an empty text and "1-2" both pass. SpinValue
// decides later whether the text is a usable integer.
inline bool IsSpinText(std::string_view t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; });
}
struct SpinRange { int minimum, maximum; };
// The whole text must parse as an int: "7" gives 7, while "", "7.5" and an out-of-range number
// give the minimum. A parsed number is returned without clamping, so "99" with range {2, 15} gives
// 99; StepSpin does the clamping.
inline int SpinValue(const std::string& t, SpinRange r) {
  try { size_t n; int v = std::stoi(t, &n); if (n == t.size()) return v; } catch (...) {}
  return r.minimum;
}

// Column 0 holds the row labels and point i sits in column i, with x in row 0 and y in row 1. The
// visible column count and the stored cells are independent, so shrinking the grid keeps the
// hidden texts and widening it shows them again.
class PointGrid {
 public:
  int ColCount() const { return colCount_; }
  int FixedCols() const { return fixed_; }
  // At least one column must stay non-fixed: a count of 1 lowers fixed_ to 0, and a later larger
  // count does not raise it again.
  void SetColCount(long long c) { colCount_ = (int)std::clamp<long long>(c, 1, 1000); if (colCount_ <= fixed_) fixed_ = colCount_ - 1; }
  // A position that was never stored yields a shared empty string. The returned reference can
  // dangle once SetCell grows the vector.
  const std::string& Cell(int c, int r) const { static std::string e; if (c < 0 || c >= (int)cells_.size() || r < 0 || r > 1) return e; return cells_[c][r]; }
  void SetCell(int c, int r, std::string t) { if (c < 0 || c >= 1000 || r < 0 || r > 1) return; if ((int)cells_.size() <= c) cells_.resize(c + 1); cells_[c][r] = std::move(t); }
 private:
  int colCount_ = 6, fixed_ = 1;
  std::vector<std::array<std::string, 2>> cells_;
};

struct Panel {
  std::string Edit1, EditDX1, EditDX2, EditX1, EditX2, EditY1, EditY2, SpinEdit1, SpinEdit2;
  PointGrid StringGrid1;
  bool MouseMode = false, CheckBox1 = true, CheckBox2 = true, CheckBox3 = false, DrawResiduals = false;
};

// Returns null for the grid and the check controls, which hold no single text; CheckOf covers the
// latter.
inline const std::string* TextOf(const Panel& p, PanelControl c) {
  switch (c) {
    case PanelControl::Edit1: return &p.Edit1; case PanelControl::EditDX1: return &p.EditDX1;
    case PanelControl::EditDX2: return &p.EditDX2; case PanelControl::EditX1: return &p.EditX1;
    case PanelControl::EditX2: return &p.EditX2; case PanelControl::EditY1: return &p.EditY1;
    case PanelControl::EditY2: return &p.EditY2; case PanelControl::SpinEdit1: return &p.SpinEdit1;
    case PanelControl::SpinEdit2: return &p.SpinEdit2; default: return nullptr;
  }
}
// Casting const away is sound here because the panel passed in is itself non-const.
inline std::string* TextOf(Panel& p, PanelControl c) { return const_cast<std::string*>(TextOf(static_cast<const Panel&>(p), c)); }
inline bool* CheckOf(Panel& p, PanelControl c) {
  switch (c) {
    case PanelControl::RadioButton2: return &p.MouseMode; case PanelControl::CheckBox1: return &p.CheckBox1;
    case PanelControl::CheckBox2: return &p.CheckBox2; case PanelControl::CheckBox3: return &p.CheckBox3;
    case PanelControl::CheckResiduals: return &p.DrawResiduals; default: return nullptr;
  }
}

// Tells the caller what to refresh after an action: changed lists the controls to reread from the
// panel, and the flags cover the drawing surface and the fit.
struct Outcome {
  bool surfaceChanged = false;
  std::string messageTitle, message, errorBox;
  std::vector<PanelControl> changed;
  bool fitChanged = false, refused = false;
};
struct SavedFile { std::string bytes, error; };

// Couples the panel's texts with the program state. Edits touch only the panel; Construct
// snapshots it through Inputs and runs the computation on the state. Opening a file goes through
// Load and then Construct, so panel and fit match afterwards.
class Session {
 public:
  Session() : state_(std::make_unique<ProgramState>()) {
    SetDraw2D(*state_);
    Load(io::StartUpLesson());
  }
  const Panel& GetPanel() const { return p_; }
  ProgramState& State() { return *state_; }
  void SurfaceShown() { state_->Image.RepaintDone(); }
  Outcome SetText(PanelControl c, std::string t) {
    *TextOf(p_, c) = std::move(t);
    Outcome o; o.changed.push_back(c);
    // The column count is the point count plus the label column, so "7" gives 8 columns. Adding
    // 1LL keeps the sum from overflowing when the text is the largest int.
    if (c == PanelControl::SpinEdit1 || c == PanelControl::SpinEdit2) { p_.StringGrid1.SetColCount(SpinValue(p_.SpinEdit1, {2, 15}) + 1LL); o.changed.push_back(PanelControl::StringGrid1); }
    return o;
  }
  Outcome SetCell(int c, int r, std::string t) { p_.StringGrid1.SetCell(c, r, std::move(t)); Outcome o; o.changed.push_back(PanelControl::StringGrid1); return o; }
  Outcome SetCheck(PanelControl c, bool v) { *CheckOf(p_, c) = v; Outcome o; o.changed.push_back(c); return o; }
  Outcome StepSpin(PanelControl c, int s) {
    SpinRange r = c == PanelControl::SpinEdit1 ? SpinRange{2, 15} : SpinRange{1, 10};
    // Unreadable text counts as the minimum before the step: "abc" in SpinEdit1 stepped by 1
    // becomes "3", and "15" stepped by 1 stays "15".
    return SetText(c, std::to_string(std::clamp(SpinValue(*TextOf(p_, c), r) + s, r.minimum, r.maximum)));
  }
  // A zero step normalises what was typed: in SpinEdit1 "99" becomes "15" and an empty text
  // becomes "2".
  Outcome LeaveSpin(PanelControl c) { return StepSpin(c, 0); }
  Outcome Construct() {
    Outcome o; o.fitChanged = true;
    // An arithmetic fault ends up in errorBox instead of message. The surface and the fit are
    // reported as changed in either case.
    try { o.message = Interpolation(*state_, Inputs()); } catch (const ArithmeticFault& f) { o.errorBox = ErrorBoxText(f.what()); }
    if (!o.message.empty()) o.messageTitle = kAppTitle;
    o.surfaceChanged = true;
    return o;
  }
  Outcome Clear() { ClearImage(*state_); Outcome o; o.surfaceChanged = true; return o; }
  Outcome Click(int c, int r) { Outcome o; o.refused = !SetPoint(*state_, c, r); o.surfaceChanged = true; return o; }
  Outcome Paste(std::string_view text, int c, int r) {
    Outcome o;
    io::PasteResult res = io::PasteBlock(text, c, r, SpinValue(p_.SpinEdit1, {2, 15}));
    // Returning before any cell is written leaves the panel untouched when the paste is refused.
    if (!res.error.empty()) { o.message = res.error; o.messageTitle = kAppTitle; o.refused = true; return o; }
    for (auto& cell : res.cells) p_.StringGrid1.SetCell(cell.column, cell.row, cell.text);
    p_.SpinEdit1 = std::to_string(res.pointCount);
    p_.StringGrid1.SetColCount(res.pointCount + 1);
    o.changed = {PanelControl::SpinEdit1, PanelControl::StringGrid1};
    return o;
  }
  Outcome UseFitAsFunction() {
    // Without a fit to convert, the empty outcome reports no change and the panel keeps its texts.
    Outcome o; auto t = FitAsFunction(*state_); if (!t) return o;
    p_.Edit1 = t->formula; p_.EditDX1 = t->domainFrom; p_.EditDX2 = t->domainTo;
    o.changed = {PanelControl::Edit1, PanelControl::EditDX1, PanelControl::EditDX2};
    return o;
  }
  Outcome OpenFile(std::string_view name, std::string_view bytes) {
    bool lesson = name.ends_with(".json");
    Outcome o;
    std::string err;
    if (lesson) { auto r = io::ReadLesson(bytes); err = r.error; if (err.empty()) return OpenLesson(r.value); }
    else { auto r = io::ReadPointSet(bytes); err = r.error;
      // The point set is applied on top of a lesson built from the current panel, so settings it
      // does not replace carry over.
      if (err.empty()) { io::Lesson l = Lesson(); io::ApplyPointSet(l, r.value); Load(l); Outcome c = Construct(); c.changed = All(); return c; } }
    o.message = "Soubor „" + std::string(name) + "“ nelze otevřít: " + err + "."; o.messageTitle = kAppTitle; o.refused = true;
    return o;
  }
  // The clicked points go into the state before Construct, which computes from that same state.
  Outcome OpenLesson(const io::Lesson& l) { Load(l); SetDraw2D(*state_); io::LoadClickedPoints(*state_, l.clicked); Outcome c = Construct(); c.changed = All(); return c; }
  SavedFile SaveLesson() const { return {io::WriteLesson(Lesson()), {}}; }
  SavedFile SavePoints() const {
    auto in = Inputs(); auto r = io::WritePointSet(in.Table);
    if (!r.Ok()) return {{}, "Body nelze uložit: " + r.error + "."};
    return {r.value, {}};
  }
  // The aprox:: qualifier is required: the member of the same name hides the free function.
  std::string FitSummary() const { return aprox::FitSummary(*state_); }
  FitSheet ResultSheet() const { return aprox::ResultSheet(*state_); }
  std::string ResultText(char) const { return FitSheetText(aprox::ResultSheet(*state_)); }
  bool HasFit() const { return state_->LastFit.has_value(); }

 private:
  static std::vector<PanelControl> All() { std::vector<PanelControl> v; for (int i = 0; i < 15; ++i) v.push_back(PanelControl(i)); return v; }
  PanelInputs Inputs() const {
    PanelInputs in{p_.Edit1, p_.EditDX1, p_.EditDX2, p_.EditX1, p_.EditX2, p_.EditY1, p_.EditY2, p_.MouseMode,
                   SpinValue(p_.SpinEdit1, {2, 15}), SpinValue(p_.SpinEdit2, {1, 10}), {}, p_.CheckBox1, p_.CheckBox2, p_.CheckBox3, p_.DrawResiduals};
    // Table entry i comes from column i + 1, skipping the labels. Columns never filled in give
    // empty texts, so the table always has as many entries as the spin value.
    for (int c = 1; c <= in.SpinEdit1; ++c) in.Table.push_back({p_.StringGrid1.Cell(c, 0), p_.StringGrid1.Cell(c, 1)});
    return in;
  }
  io::Lesson Lesson() const { io::Lesson l{Inputs(), io::ClickedPoints(*state_)}; return l; }
  void Load(const io::Lesson& l) {
    const PanelInputs& in = l.panel;
    p_.Edit1 = in.Edit1; p_.EditDX1 = in.EditDX1; p_.EditDX2 = in.EditDX2; p_.EditX1 = in.EditX1; p_.EditX2 = in.EditX2;
    p_.EditY1 = in.EditY1; p_.EditY2 = in.EditY2; p_.MouseMode = in.MouseMode; p_.CheckBox1 = in.CheckBox1;
    p_.CheckBox2 = in.CheckBox2; p_.CheckBox3 = in.CheckBox3; p_.SpinEdit1 = std::to_string(in.SpinEdit1);
    p_.SpinEdit2 = std::to_string(in.SpinEdit2);
    p_.StringGrid1.SetCell(0, 0, "x(i)"); p_.StringGrid1.SetCell(0, 1, "y(i)");
    // Blanks columns 1 to 15, the largest count the spin control steps to, so that a shorter table
    // leaves no old points behind.
    for (int c = 1; c < 16; ++c) for (int r = 0; r < 2; ++r) p_.StringGrid1.SetCell(c, r, "");
    for (size_t i = 0; i < in.Table.size(); ++i) { p_.StringGrid1.SetCell(int(i) + 1, 0, in.Table[i].x); p_.StringGrid1.SetCell(int(i) + 1, 1, in.Table[i].y); }
    p_.StringGrid1.SetColCount(in.SpinEdit1 + 1);
  }
  std::unique_ptr<ProgramState> state_;
  Panel p_;
};

}  // namespace aprox
