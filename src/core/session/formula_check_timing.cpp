/*
 * Keeps one due time, which a key press clears and typing or the release of the held key sets
 * anew.
 */
#include "session/formula_check_timing.h"

#include "formula/diagnose.h"

namespace aprox {

void FormulaCheckTiming::KeyDown(bool modifier) {
  if (modifier) return;
  held_ = true;
  due_.reset();
}

void FormulaCheckTiming::KeyUp(bool modifier, bool autoRepeat, std::int64_t now) {
  if (!modifier && !autoRepeat) LetGo(now);
}

void FormulaCheckTiming::Left(std::int64_t now) { LetGo(now); }

void FormulaCheckTiming::Typed(std::int64_t now) {
  if (!held_) due_ = now + kFormulaCheckPauseMs;
}

void FormulaCheckTiming::LetGo(std::int64_t now) {
  // Leaving the field with no key held must not put off a check already due.
  if (!held_) return;
  held_ = false;
  due_ = now + kFormulaCheckPauseMs;
}

}  // namespace aprox
