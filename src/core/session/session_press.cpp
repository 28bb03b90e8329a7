// "Konstrukce" and the opening of files in slices, and the whole press as
// their slices run through.
#include <limits>

#include "draw/repaint_pacer.h"
#include "io/lesson_link.h"
#include "session/clicked_points.h"
#include "session/picture_description.h"
#include "session/session.h"
#include "texts/step_names.h"

namespace aprox {

void Session::StartConstruct() {
  // The snapshot comes before BeginPress so that AbortPress can put back the state as it was
  // before anything is drawn.
  KeepStateBefore(steps::kConstruct);
  BeginPress();
}

void Session::StartChooseDegree(int degree) {
  KeepStateBefore(steps::kConstruct);
  // Set after KeepStateBefore, so the kept panel still holds the previous degree and an abort
  // brings it back.
  panel_.degree = SpinText(degree, kDegreeRange);
  // The fit that made the result used its clicked points up: the degree
  // chosen fits them again.
  if (panel_.mouseMode) LoadFitPoints(*state_);
  BeginPress();
}

std::optional<Outcome> Session::StartOpenFile(const std::string& path, std::string_view bytes) {
  // Reading happens before KeepStateBefore, so a refused file neither replaces press_ nor touches
  // the panel or the state.
  InputFile file = ReadInputFile(path, bytes);
  if (!file.error.empty()) return Refused(std::move(file.error));
  KeepStateBefore(steps::kOpenFile);
  // These go on the press_ that KeepStateBefore has just made. EndPress acts on them, so an
  // aborted opening never reaches KeepAsUnchanged or fromFile_.
  press_->opens = press_->fromFile = true;
  if (file.isLesson) {
    SetLesson(file.lesson);
  } else {
    SetPointSet(panel_, file.points);
  }
  BeginPress();
  return std::nullopt;
}

void Session::StartOpenLesson(const io::Lesson& lesson) {
  KeepStateBefore(steps::kOpenLink);
  press_->opens = true;
  SetLesson(lesson);
  BeginPress();
}

std::optional<Outcome> Session::StartOpenLink(std::string_view fragment) {
  const io::ReadResult<io::Lesson> lesson = io::ReadLessonLink(fragment);
  if (!lesson.Ok()) return Refused(io::LinkOpenError(lesson.error));
  StartOpenLesson(lesson.value);
  return std::nullopt;
}

Outcome Session::Refused(std::string message) const {
  Outcome refused;
  refused.message = std::move(message);
  refused.refused = true;
  Finish(panel_, refused);
  return refused;
}

void Session::SetLesson(const io::Lesson& lesson) {
  SetFromLesson(panel_, lesson);
  LoadClickedPoints(*state_, lesson.clicked);
}

// Call this before changing panel_ or *state_ for the step, since AbortPress restores from these
// copies. It replaces any press still pending.
void Session::KeepStateBefore(std::string_view step) {
  press_ = std::make_unique<PendingPress>();
  press_->step = step;
  press_->panelBefore = panel_;
  press_->stateBefore = std::make_unique<ProgramState>(*state_);
  press_->repaintDueBefore = repaint_.RepaintDue();
  press_->pictureBefore = picture_;
}

// The press draws everything before the function layer at once.
void Session::BeginPress() {
  PendingPress& pending = *press_;
  pending.inputs = GatherInputs(panel_);
  // The count is taken before the press is constructed, and EndPress describes the picture with
  // this same count.
  pending.pointCount = state_->PointCount;
  pending.outcome.fitChanged = true;
  Guarded(pending.outcome, [&] { pending.press.emplace(*state_, repaint_, pending.inputs); });
}

// The clock is read after a step, so even a budget of 0 makes one step, and a slice can overrun by
// a step. With steps of 3 ms and a budget of 5 ms it stops after the second, at 6 ms.
std::optional<Outcome> Session::ContinuePress(std::int64_t budgetNanoseconds) {
  // With nothing pending the answer is an empty Outcome, not nullopt, which would mean that work
  // remains.
  if (!press_) return Outcome{};
  PendingPress& pending = *press_;
  const std::int64_t start = RepaintPacer::SteadyNanoseconds();
  const bool sound = Guarded(pending.outcome, [&] {
    while (!pending.Ended()) {
      pending.press->Step();
      if (RepaintPacer::SteadyNanoseconds() - start >= budgetNanoseconds) break;
    }
  });
  if (!sound) pending.press.reset();
  if (!pending.Ended()) return std::nullopt;
  return EndPress();
}

Outcome Session::EndPress() {
  const std::unique_ptr<PendingPress> pending = std::move(press_);
  Outcome outcome = std::move(pending->outcome);
  // A press dropped after a failure has no Message to ask for, so the outcome keeps what it
  // already holds.
  if (pending->press) outcome.message = pending->press->Message();
  Finish(pending->panelBefore, outcome);
  picture_ = aprox::PictureDescription(*state_, pending->inputs, pending->pointCount,
                                       outcome.message.empty() ? outcome.errorBox : outcome.message);
  history_.Record(pending->step, panel_, *state_, picture_);
  // What was opened is the work unchanged.
  if (pending->opens) KeepAsUnchanged();
  if (pending->fromFile) fromFile_ = true;
  return outcome;
}

Outcome Session::AbortPress() {
  if (!press_) return {};
  const std::unique_ptr<PendingPress> pending = std::move(press_);
  // Copied before the restore below, so ChangedControls can compare the panel the press left with
  // the one put back.
  const Panel during = panel_;
  *state_ = std::move(*pending->stateBefore);
  // Only a repaint that was not due before the press is cleared; an earlier one is not cancelled
  // here.
  if (!pending->repaintDueBefore) repaint_.RepaintDone();
  panel_ = pending->panelBefore;
  picture_ = pending->pictureBefore;
  Outcome outcome;
  outcome.surfaceChanged = true;  // as it was shown before the press
  outcome.changed = ChangedControls(during, panel_);
  return outcome;
}

Outcome Session::PressThrough() {
  std::optional<Outcome> outcome;
  while (!outcome) outcome = ContinuePress(std::numeric_limits<std::int64_t>::max());
  return std::move(*outcome);
}

}  // namespace aprox
