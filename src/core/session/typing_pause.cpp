/*
 * Holds one deadline: each change moves it on, and Ends clears it once reached.
 */
#include "session/typing_pause.h"

#include "session/history.h"

namespace aprox {

void TypingPause::Typed(std::int64_t now) { due_ = now + kTypingStepPauseMs; }

bool TypingPause::Ends(std::int64_t now) {
  if (!due_ || now < *due_) return false;
  due_.reset();
  return true;
}

}  // namespace aprox
