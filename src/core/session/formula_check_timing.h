// When the formula being typed is checked: kFormulaCheckPauseMs after its
// last change, not at every key, and never while a key other than a
// modifier is held down (its auto-repeat included); letting the key go
// starts the pause anew. The release that ends a hold is that of any key
// other than a modifier: a key may read otherwise on its release than on
// its press (Shift+0 is ")" pressed and "0" released when Shift is let go
// first). Leaving the field lets a held key go, as its release may go to
// another control. The front end feeds the events with the time in
// milliseconds of a clock of its own, and shows the check once Due() comes.
#pragma once

#include <cstdint>
#include <optional>

namespace aprox {

class FormulaCheckTiming {
 public:
  void KeyDown(bool modifier);
  void KeyUp(bool modifier, bool autoRepeat, std::int64_t now);
  void Left(std::int64_t now);
  // The formula's text changed.
  void Typed(std::int64_t now);
  // When the check is to be shown; none while a key is held or after the
  // check was shown.
  std::optional<std::int64_t> Due() const { return due_; }
  // The check was shown.
  void Checked() { due_.reset(); }

 private:
  void LetGo(std::int64_t now);

  bool held_ = false;
  std::optional<std::int64_t> due_;
};

}  // namespace aprox
