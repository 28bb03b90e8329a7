/*
 * Runs start-up, point loading and one press in that order, turning an arithmetic fault into error
 * text instead of letting it escape.
 */
#include "commands/construct_lesson.h"

#include "base/arith_fault.h"
#include "commands/commands.h"

namespace aprox {

ConstructOutcome ConstructLesson(ProgramState& state, const io::Lesson& lesson) {
  ConstructOutcome outcome;
  try {
    SetDraw2D(state);
    io::LoadClickedPoints(state, lesson.clicked);
    outcome.message = Interpolation(state, lesson.panel);
  } catch (const ArithmeticFault& fault) {
    outcome.errorBox = ErrorBoxText(fault.what());
  }
  // Reached after a fault too.
  outcome.fitSummary = FitSummary(state);
  state.Image.RepaintDone();
  return outcome;
}

}  // namespace aprox
