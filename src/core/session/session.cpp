/*
 * Carries out the user's actions on one panel and one program state. Run copies the panel, lets
 * the command work under Guarded, has Finish compare the panel with the copy and then hands the
 * result to the history. Actions that include a press of "Konstrukce" instead begin with a Start
 * function, and PressThrough brings the press to its end. Undo and redo load the panel, the state
 * and the picture's description back from the history. The result sheets read the state and add an
 * exact report, which a cache keeps by its job.
 */
#include "session/session.h"

#include "base/arith_fault.h"
#include "commands/commands.h"
#include "commands/fit_result.h"
#include "exact_result/exact_result.h"
#include "io/lesson_json.h"
#include "io/point_set_csv.h"
#include "io/table_block.h"
#include "session/clicked_points.h"
#include "sheet/result_html.h"
#include "texts/step_names.h"

namespace aprox {

namespace {

std::unique_ptr<ProgramState> StartedState(SurfaceRepaint& repaint) {
  auto state = std::make_unique<ProgramState>();
  SetDraw2D(*state, repaint);
  return state;
}

}  // namespace

// The members are built in the order the class declares them, and this relies on it: StartedState
// needs repaint_, history_ takes the finished panel and state, and Lesson() reads both for
// unchanged_. Moving a declaration in the class can break the start.
Session::Session()
    : state_(StartedState(repaint_)), panel_(StartUpPanel()), history_(panel_, *state_), unchanged_(Lesson()) {}

// What the work changed before the fault stays changed; nothing is rolled back here. Exceptions of
// other types pass through to the caller.
bool Session::Guarded(Outcome& outcome, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const ArithmeticFault& fault) {
    outcome.errorBox = ErrorBoxText(fault.what());
    return false;
  }
}

// What the command changed is what the front end shows anew.
void Session::Finish(const Panel& before, Outcome& outcome) const {
  if (!outcome.message.empty()) outcome.messageTitle = kAppTitle;
  // The flag is read and not reset, so a repaint still due from an earlier action counts here as
  // well, until SurfaceShown.
  outcome.surfaceChanged = repaint_.RepaintDue();
  outcome.changed = ChangedControls(before, panel_);
}

// The state after the command is the step `step` of the history (field:
// the field being typed).
template <class Command>
Outcome Session::Run(std::string_view step, Command command, std::optional<OpenField> field) {
  const Panel before = panel_;
  Outcome outcome;
  // The returned bool is ignored on purpose of the flow below: after a fault the outcome is still
  // finished and the half-done state still goes to the history, so the step can be undone.
  Guarded(outcome, [&] { command(outcome); });
  Finish(before, outcome);
  history_.Record(step, panel_, *state_, picture_, field);
  return outcome;
}

Outcome Session::SetText(PanelControl control, std::string text) {
  return Edit(control, std::move(text), OpenField{control});
}

Outcome Session::Edit(PanelControl control, std::string text, std::optional<OpenField> field) {
  return Run(
      steps::ControlStep(control),
      [&](Outcome&) {
        std::string* edited = TextOf(panel_, control);
        // A control without a text changes nothing, yet Run still goes on to Finish and Record.
        if (!edited) return;
        *edited = std::move(text);
        if (RangeOf(control)) ApplyPointCount(panel_);
      },
      field);
}

Outcome Session::SetCell(int column, int row, std::string text) {
  return Run(
      steps::kCell, [&](Outcome&) { panel_.table.SetCell(column, row, std::move(text)); },
      OpenField{PanelControl::StringGrid1, column, row});
}

// The cell was already changed through Grid(), so the command is empty and Run serves to record
// the step. Its copy of the panel already holds the new text, so the outcome does not name the
// table as changed.
Outcome Session::CellEdited() {
  return Run(steps::kCell, [](Outcome&) {});
}

Outcome Session::SetCheck(PanelControl control, bool checked) {
  return Run(steps::ControlStep(control), [&](Outcome&) {
    if (bool* check = CheckOf(panel_, control)) *check = checked;
  });
}

// An arrow's step is a step of its own; leaving the spin edit ends its
// typing, the value pulled into the range with it.
Outcome Session::StepSpin(PanelControl control, int steps) {
  const SpinRange* range = RangeOf(control);
  if (!range) return {};
  // The dereference relies on every control with a range having a text as well; a new spin edit
  // needs both.
  return Edit(control, SteppedSpinText(*TextOf(panel_, control), *range, steps), std::nullopt);
}

Outcome Session::LeaveSpin(PanelControl control) {
  const SpinRange* range = RangeOf(control);
  if (!range) return {};
  // The corrected text goes in while the field is still open, so it joins the typing's step.
  // Calling EndTyping first would make the correction a step of its own.
  Outcome outcome = SetText(control, LeftSpinText(*TextOf(panel_, control), *range));
  EndTyping();
  return outcome;
}

Outcome Session::Construct() {
  StartConstruct();
  return PressThrough();
}

Outcome Session::ChooseDegree(int degree) {
  StartChooseDegree(degree);
  return PressThrough();
}

Outcome Session::Clear() {
  // Emptied before Run, since Run records picture_ along with the step; later, the history would
  // keep the old description.
  picture_.clear();
  return Run(steps::kClear, [&](Outcome&) { ClearImage(*state_, repaint_); });
}

Outcome Session::Click(std::int32_t column, std::int32_t row) {
  return Run(steps::kClick, [&](Outcome& outcome) { outcome.refused = !SetPoint(*state_, repaint_, column, row); });
}

Outcome Session::Paste(std::string_view text, int column, int row) {
  return Run(steps::kPaste, [&](Outcome& outcome) {
    const io::PasteResult paste = io::PasteBlock(text, column, row, PointCountOf(panel_));
    // PasteBlock works on the text alone and the table is written below, so a refused block leaves
    // the panel as it was.
    if (!paste.error.empty()) {
      outcome.message = paste.error;
      outcome.refused = true;
      return;
    }
    for (const io::CellText& cell : paste.cells) panel_.table.SetCell(cell.column, cell.row, cell.text);
    // A larger count shows the new columns, as typing it into the spin edit does.
    if (paste.pointCount != PointCountOf(panel_)) {
      panel_.pointCount = SpinText(paste.pointCount, kPointCountRange);
      ApplyPointCount(panel_);
    }
  });
}

Outcome Session::UseFitAsFunction() {
  return Run(steps::kUseFit, [&](Outcome& outcome) {
    const std::optional<FunctionTexts> texts = FitAsFunction(*state_);
    // No fit at all ends quietly, without a message; a fit that cannot be used comes back with a
    // refusal, which is shown.
    if (!texts) return;
    if (!texts->refusal.empty()) {
      outcome.message = texts->refusal;
      outcome.refused = true;
      return;
    }
    panel_.formula = texts->formula;
    panel_.domainFrom = texts->domainFrom;
    panel_.domainTo = texts->domainTo;
    panel_.drawFunction = texts->CheckBox2;
  });
}

Outcome Session::OpenFile(const std::string& path, std::string_view bytes) {
  // A value here means the file was refused and no press was begun, so PressThrough must not
  // follow.
  if (std::optional<Outcome> refused = StartOpenFile(path, bytes)) return std::move(*refused);
  return PressThrough();
}

Outcome Session::OpenLesson(const io::Lesson& lesson) {
  StartOpenLesson(lesson);
  return PressThrough();
}

io::Lesson Session::Lesson() const { return LessonOf(panel_, ClickedPoints(*state_)); }

// The result holds either the bytes or the message, with the other left empty.
SavedFile Session::SaveLesson() const {
  io::ReadResult<std::string> text = io::WriteLesson(Lesson());
  if (!text.Ok()) return {{}, "Lekci nelze uložit: " + text.error + "."};
  return {std::move(text.value), {}};
}

SavedFile Session::SavePoints() const {
  io::ReadResult<std::string> text = io::WritePointSet(ShownPoints(panel_));
  if (!text.Ok()) return {{}, "Body nelze uložit: " + text.error + "."};
  return {std::move(text.value), {}};
}

std::string Session::FitSummary() const { return aprox::FitSummary(*state_); }

FitSheet Session::ResultSheet() const { return aprox::ResultSheet(*state_); }

std::optional<exact::ExactReport> Session::ExactResult() const {
  const std::optional<exact::ExactJob> job = ExactJob();
  if (!job) return std::nullopt;
  // Get may have to make the report, which can take seconds. The job includes the panel's formula,
  // so it is worked out anew on each call.
  return exactReports_.Get(*job);
}

std::optional<exact::ExactJob> Session::ExactJob() const { return exact::LastFitJob(*state_, panel_.formula); }

bool Session::ExactResultKnown() const {
  const std::optional<exact::ExactJob> job = ExactJob();
  // Find looks the report up without making it, so asking is quick. Without a fit there is nothing
  // to wait for, which counts as known.
  return !job || exactReports_.Find(*job);
}

void Session::KeepExactResult(const exact::ExactJob& job, exact::ExactReport report) {
  exactReports_.Keep(job, std::move(report));
}

std::string Session::ReportJson() const { return ReportJson(ExactResult()); }

std::string Session::ReportJson(const std::optional<exact::ExactReport>& report) const {
  return exact::ReportJson(*state_, report);
}

std::optional<ExactSheet> Session::ExactResultSheet(const FitSheet& sheet, int digits,
                                                    const std::optional<exact::ExactReport>& report) const {
  if (!report) return std::nullopt;
  return ExactSheetOf(*report, sheet, panel_.formula, digits);
}

std::string Session::ResultHtml(int digits) const { return ResultHtml(digits, ExactResult()); }

std::string Session::ResultHtml(int digits, const std::optional<exact::ExactReport>& report) const {
  // The same sheet and digits go into both parts, so the fit and its exact solution are written to
  // the same precision.
  const FitSheet sheet = aprox::ResultSheet(*state_, digits);
  std::string html = FitSheetHtml(sheet);
  if (const std::optional<ExactSheet> exactSheet = ExactResultSheet(sheet, digits, report)) {
    html += ExactSheetHtml(*exactSheet);
  }
  return html;
}

// Does not ask for the exact report, so it returns without that wait.
std::string Session::PendingResultHtml(int digits) const {
  std::string html = FitSheetHtml(aprox::ResultSheet(*state_, digits));
  if (HasFit()) html += ExactPendingHtml();
  return html;
}

std::string Session::ResultText(std::string_view localeSeparator, int digits) const {
  return ResultText(localeSeparator, digits, ExactResult());
}

std::string Session::ResultText(std::string_view localeSeparator, int digits,
                                const std::optional<exact::ExactReport>& report) const {
  const char decimalSeparator = SheetSeparator(localeSeparator);
  const FitSheet sheet = aprox::ResultSheet(*state_, digits);
  std::string text = FitSheetText(sheet, decimalSeparator);
  if (const std::optional<ExactSheet> exactSheet = ExactResultSheet(sheet, digits, report)) {
    text += ExactSheetText(*exactSheet, decimalSeparator);
  }
  return text;
}

Outcome Session::Undo() {
  if (!CanUndo()) return {};
  // Copied before the history overwrites panel_, so that Restored can tell which controls differ.
  const Panel before = panel_;
  history_.Undo(panel_, *state_, picture_);
  return Restored(before);
}

Outcome Session::Redo() {
  if (!CanRedo()) return {};
  const Panel before = panel_;
  history_.Redo(panel_, *state_, picture_);
  return Restored(before);
}

// The whole state came back: the picture and the fit figures are shown anew.
Outcome Session::Restored(const Panel& before) {
  // Restoring does not go through Run, so it adds no step to the history. The repaint is asked for
  // and the flags are set outright, without checking whether the picture really differs.
  repaint_.Repaint();
  Outcome outcome;
  outcome.surfaceChanged = true;
  outcome.fitChanged = true;
  outcome.changed = ChangedControls(before, panel_);
  return outcome;
}

std::string Session::UndoLabel() const { return steps::StepLabel(steps::kUndo, history_.UndoName()); }

std::string Session::RedoLabel() const { return steps::StepLabel(steps::kRedo, history_.RedoName()); }

// Compares contents and not a flag: changing a text from "1" to "2" and back to "1", or undoing
// the change, makes the work unchanged again.
bool Session::ChangedWork() const { return !io::SameLesson(Lesson(), unchanged_); }

// Call it after the file is written: from then on the present lesson is the one later changes are
// measured against.
void Session::LessonSaved() {
  fromFile_ = true;
  KeepAsUnchanged();
}

void Session::KeepAsUnchanged() { unchanged_ = Lesson(); }

}  // namespace aprox
