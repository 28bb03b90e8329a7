// "Konstrukce" on a lesson in a program that has just started: the picture
// the windows show after opening it, drawn without them.
#pragma once

#include <string>

#include "commands/program_state.h"
#include "io/lesson.h"

namespace aprox {

// How the press ended.
struct ConstructOutcome {
  std::string message;     // the text of the message box that ended it
  std::string errorBox;    // the text of the error box of a fault
  std::string fitSummary;  // the fit in words, when a fit was made
};

// Start-up (SetDraw2D), the lesson's clicked points, then one "Konstrukce"
// with its panel. A fault ends it where it stands, as in the windows.
ConstructOutcome ConstructLesson(ProgramState& state, const io::Lesson& lesson);

}  // namespace aprox
