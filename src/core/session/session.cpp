#include "session/session.h"

#include "base/arith_fault.h"
#include "commands/commands.h"
#include "commands/fit_result.h"
#include "session/exact_result.h"
#include "session/result_html.h"
#include "io/lesson_json.h"
#include "io/point_set_csv.h"
#include "io/table_block.h"

namespace aprox {

Session::Session() : state_(std::make_unique<ProgramState>()), panel_(StartUpPanel()) { SetDraw2D(*state_); }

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
  outcome.surfaceChanged = state_->Image.RepaintDue();
  outcome.changed = ChangedControls(before, panel_);
}

template <class Command>
Outcome Session::Run(Command command) {
  const Panel before = panel_;
  Outcome outcome;
  Guarded(outcome, [&] { command(outcome); });
  Finish(before, outcome);
  return outcome;
}

Outcome Session::SetText(PanelControl control, std::string text) {
  return Run([&](Outcome&) {
    std::string* field = TextOf(panel_, control);
    if (!field) return;
    *field = std::move(text);
    if (RangeOf(control)) ApplyPointCount(panel_);
  });
}

Outcome Session::SetCell(int column, int row, std::string text) {
  return Run([&](Outcome&) { panel_.StringGrid1.SetCell(column, row, std::move(text)); });
}

Outcome Session::SetCheck(PanelControl control, bool checked) {
  return Run([&](Outcome&) {
    if (bool* check = CheckOf(panel_, control)) *check = checked;
  });
}

Outcome Session::StepSpin(PanelControl control, int steps) {
  const SpinRange* range = RangeOf(control);
  if (!range) return {};
  return SetText(control, SteppedSpinText(*TextOf(panel_, control), *range, steps));
}

Outcome Session::LeaveSpin(PanelControl control) {
  const SpinRange* range = RangeOf(control);
  if (!range) return {};
  return SetText(control, LeftSpinText(*TextOf(panel_, control), *range));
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
  picture_.clear();
  return Run([&](Outcome&) { ClearImage(*state_); });
}

Outcome Session::Click(std::int32_t column, std::int32_t row) {
  return Run([&](Outcome& outcome) { outcome.refused = !SetPoint(*state_, column, row); });
}

Outcome Session::Paste(std::string_view text, int column, int row) {
  return Run([&](Outcome& outcome) {
    const io::PasteResult paste = io::PasteBlock(text, column, row, PointCountOf(panel_));
    if (!paste.error.empty()) {
      outcome.message = paste.error;
      outcome.refused = true;
      return;
    }
    for (const io::CellText& cell : paste.cells) panel_.StringGrid1.SetCell(cell.column, cell.row, cell.text);
    // A larger count shows the new columns, as typing it into the spin edit does.
    if (paste.pointCount != PointCountOf(panel_)) {
      panel_.SpinEdit1 = SpinText(paste.pointCount, kPointCountRange);
      ApplyPointCount(panel_);
    }
  });
}

Outcome Session::UseFitAsFunction() {
  return Run([&](Outcome&) {
    const std::optional<FunctionTexts> texts = FitAsFunction(*state_);
    if (!texts) return;
    panel_.Edit1 = texts->formula;
    panel_.EditDX1 = texts->domainFrom;
    panel_.EditDX2 = texts->domainTo;
    panel_.CheckBox2 = texts->CheckBox2;
  });
}

Outcome Session::OpenFile(const std::string& path, std::string_view bytes) {
  if (std::optional<Outcome> refused = StartOpenFile(path, bytes)) return std::move(*refused);
  return PressThrough();
}

Outcome Session::OpenLesson(const io::Lesson& lesson) {
  StartOpenLesson(lesson);
  return PressThrough();
}

SavedFile Session::SaveLesson() const {
  io::ReadResult<std::string> text = io::WriteLesson(LessonOf(panel_, *state_));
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
  return exact::LastFitReport(*state_, panel_.Edit1);
}

std::string Session::ReportJson() const { return exact::ReportJson(*state_, ExactResult()); }

std::optional<ExactSheet> Session::ExactResultSheet(const FitSheet& sheet, int digits) const {
  const std::optional<exact::ExactReport> report = ExactResult();
  if (!report) return std::nullopt;
  return ExactSheetOf(*report, sheet, panel_.Edit1, digits);
}

std::string Session::ResultHtml(int digits) const {
  const FitSheet sheet = aprox::ResultSheet(*state_, digits);
  std::string html = FitSheetHtml(sheet);
  if (const std::optional<ExactSheet> exactSheet = ExactResultSheet(sheet, digits)) html += ExactSheetHtml(*exactSheet);
  return html;
}

std::string Session::ResultText(char decimalSeparator, int digits) const {
  const FitSheet sheet = aprox::ResultSheet(*state_, digits);
  std::string text = FitSheetText(sheet, decimalSeparator);
  if (const std::optional<ExactSheet> exactSheet = ExactResultSheet(sheet, digits)) {
    text += ExactSheetText(*exactSheet, decimalSeparator);
  }
  return text;
}

}  // namespace aprox
