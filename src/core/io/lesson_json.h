// Lessons as JSON files: one object, every key optional (a missing key keeps
// the start-up value, an unknown key is ignored, so later versions can add
// keys; no key stands twice in one object):
//   "aproximace": 1                      the format's version
//   "formula": "..."                     Edit1
//   "domain": ["-3", "3"]                EditDX1, EditDX2
//   "window": {"x": [..], "y": [..]}     EditX1, EditX2 / EditY1, EditY2
//   "pointCount": 5, "degree": 2         SpinEdit1 (2..15), SpinEdit2 (1..10)
//   "table": [["-2", "5.1"], ...]        the table's texts, point by point
//   "draw": {"points": true, "function": true,   CheckBox1, CheckBox2,
//            "fit": false, "residuals": false}   CheckBox3, "Kreslit odchylky"
//   "input": "table" | "mouse"
//   "clicked": [[x, y], ...]             the clicked points, as numbers
#pragma once

#include <string>
#include <string_view>

#include "io/lesson.h"
#include "io/read_result.h"

namespace aprox::io {

inline constexpr int kLessonVersion = 1;

// A complete lesson, or an error that names the line (broken JSON) or the
// key (a wrong type or value).
ReadResult<Lesson> ReadLesson(std::string_view bytes);

// The file's text of a lesson, every key written; or an error when
// ReadLesson would refuse it (a text longer than an edit holds, naming its
// key; a file over the size limit).
ReadResult<std::string> WriteLesson(const Lesson& lesson);

}  // namespace aprox::io
