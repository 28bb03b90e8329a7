/*
 * Keeps the steps in a deque with current_ pointing at the one shown. Record joins a change to the
 * current step, refreshes that step or appends a new one; Undo and Redo move current_ and copy the
 * step out. Pictures are coded only when they change, and unchanged steps share one coded picture.
 */
#include "session/history.h"

#include <utility>

#include "session/clicked_points.h"
#include "session/picture_code.h"

namespace aprox {

namespace {

// The state as a step keeps it: all but the picture, which is kept coded.
std::shared_ptr<const ProgramState> WithoutPicture(const ProgramState& state) {
  // Copied whole and then emptied of its picture; Restore puts the picture back from image_.
  auto kept = std::make_shared<ProgramState>(state);
  kept->Image = Surface();
  return kept;
}

}  // namespace

History::History(const Panel& panel, const ProgramState& state) : image_(state.Image) {
  steps_.push_back({{},
                    panel,
                    WithoutPicture(state),
                    std::make_shared<const std::vector<std::uint8_t>>(CodePicture(state.Image)),
                    {},
                    std::nullopt});
}

bool History::SameWork(const Step& a, const Step& b) {
  // Pictures are compared by pointer, which works because Record passes the pointer on while the
  // picture stays the same.
  return a.panel == b.panel && a.picture == b.picture && ClickedPoints(*a.state) == ClickedPoints(*b.state);
}

void History::Record(std::string_view name, const Panel& panel, const ProgramState& state, std::string_view description,
                     std::optional<OpenField> field) {
  Step& now = steps_[current_];
  Step next{std::string(name), panel, WithoutPicture(state), now.picture, std::string(description), field};
  if (state.Image != image_) {
    next.picture = std::make_shared<const std::vector<std::uint8_t>>(CodePicture(state.Image));
    image_ = state.Image;
  }

  // With steps left to redo, the change must go on to drop them, so it does not join.
  if (field && now.field == field && !CanRedo()) {
    now.panel = std::move(next.panel);
    now.state = std::move(next.state);
    now.picture = std::move(next.picture);
    now.description = std::move(next.description);
    // Typing "5" and deleting it again leaves no step behind.
    if (CanUndo() && SameWork(steps_[current_ - 1], now)) {
      steps_.pop_back();
      --current_;
    }
    return;
  }
  if (SameWork(now, next)) {
    now.state = std::move(next.state);
    now.description = std::move(next.description);
    // An action outside the field ends its step even when nothing changed.
    if (now.field != field) now.field.reset();
    return;
  }
  now.field.reset();
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, steps_.end());
  steps_.push_back(std::move(next));
  // One more than kMaxSteps, as the start state is kept as well.
  if (steps_.size() > kMaxSteps + 1) steps_.pop_front();
  current_ = steps_.size() - 1;
}

void History::CloseField() { steps_[current_].field.reset(); }

std::string_view History::UndoName() const { return CanUndo() ? steps_[current_].name : std::string_view(); }

std::string_view History::RedoName() const { return CanRedo() ? steps_[current_ + 1].name : std::string_view(); }

void History::Undo(Panel& panel, ProgramState& state, std::string& description) {
  CloseField();
  if (!CanUndo()) return;
  --current_;
  Restore(panel, state, description);
}

void History::Redo(Panel& panel, ProgramState& state, std::string& description) {
  CloseField();
  if (!CanRedo()) return;
  ++current_;
  Restore(panel, state, description);
}

void History::Restore(Panel& panel, ProgramState& state, std::string& description) {
  const Step& step = steps_[current_];
  panel = step.panel;
  description = step.description;
  // Refreshes image_ too, so that the next Record compares with the restored picture.
  DecodePicture(*step.picture, image_);
  state = *step.state;
  state.Image = image_;
}

}  // namespace aprox
