// Files in and out, shared by the windows and the command line: a point set
// or a lesson read whole, a file written whole (a temporary file renamed over
// it, never half written), the picture as PNG. Paths are the system's bytes
// (io/disk_file.h); a name the toolkit gives is turned into them by
// NativePath.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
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

std::string NativePath(const QString& path);

// A file ending in .json is a lesson, one ending in .csv a point set; any
// other is a lesson when its first character (after blanks) is "{".
InputFile ReadInputFile(const std::string& path);

// The picture as the bytes of a PNG file; empty if it could not be made.
QByteArray PictureBytes(const Surface& surface);

// Each returns the whole message of what went wrong, naming the file; empty
// on success.
QString WriteWholeFile(const std::string& path, const std::string& bytes);
QString WritePicture(const std::string& path, const Surface& surface);

}  // namespace aprox
