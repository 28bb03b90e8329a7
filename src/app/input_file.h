// Files in and out, shared by the windows and the command line: a point set
// or a lesson read whole, a file written whole (a temporary file renamed over
// it, never half written), the picture as PNG.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "commands/panel_inputs.h"
#include "draw/surface.h"
#include "io/lesson.h"

namespace aprox {

struct InputFile {
  bool isLesson = false;  // a lesson (JSON); otherwise a point set (CSV)
  std::vector<TableCell> points;
  io::Lesson lesson;
  QString error;  // the whole message, naming the file; empty on success
};

// A file ending in .json is a lesson, one ending in .csv a point set; any
// other is a lesson when its first character (after blanks) is "{".
InputFile ReadInputFile(const QString& path);

// Each returns the whole message of what went wrong, naming the file; empty
// on success.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
QString WritePicture(const QString& path, const Surface& surface);

}  // namespace aprox
