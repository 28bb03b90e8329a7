// A lesson: the whole control panel and the points clicked into the plot, as
// a teacher prepares an example. Its file is one JSON object (lesson_json.h).
#pragma once

#include <string>
#include <vector>

#include "commands/panel_inputs.h"

namespace aprox::io {

struct ClickedPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const ClickedPoint&, const ClickedPoint&) = default;
};

struct Lesson {
  // The panel; Table lists every point of the table that has a text, also
  // those beyond SpinEdit1 (the hidden columns, which keep their text).
  PanelInputs panel;
  // The points clicked into the plot so far, the reals mouse entry stored.
  std::vector<ClickedPoint> clicked;
};

bool SamePanel(const PanelInputs& a, const PanelInputs& b);
bool SameLesson(const Lesson& a, const Lesson& b);

// The panel as every run starts, no points clicked.
Lesson StartUpLesson();

}  // namespace aprox::io
