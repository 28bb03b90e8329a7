// When a field's typing ends as one step of the history: when the field is
// left, or kTypingStepPauseMs after its last change. The front end feeds
// the changes and the leaving with the time in milliseconds of a clock of
// its own, and ends the step (Session::EndTyping) when Ends says so.
#pragma once

#include <cstdint>
#include <optional>

namespace aprox {

class TypingPause {
 public:
  // A field's text was typed.
  void Typed(std::int64_t now);
  // The field was left, or an undo key came: the step ends now.
  void Left() { due_.reset(); }
  // When the pause runs out; none while nothing is being typed.
  std::optional<std::int64_t> Due() const { return due_; }
  // Whether the step ends for its pause by now; once it did, nothing is due.
  bool Ends(std::int64_t now);

 private:
  std::optional<std::int64_t> due_;
};

}  // namespace aprox
