// Files as the user opens and saves them: what a file is, read whole from
// its bytes. Reading and writing the bytes is the front end's (the desktop's
// through io/disk_file.h, which names the file in its messages the same way).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/panel_inputs.h"
#include "io/lesson.h"
#include "session/outcome.h"

namespace aprox {

struct InputFile {
  bool isLesson = false;  // a lesson (JSON); otherwise a point set (CSV)
  std::vector<TableCell> points;
  io::Lesson lesson;
  std::string error;  // the whole message, naming the file; empty on success
};

// A file named with the lesson's suffix is a lesson, one with the point
// set's suffix a point set (file_kinds.h; either case); any other is a lesson when its first character, after a
// byte-order mark and blanks, is "{". The message names the file by the last part of its path.
InputFile ReadInputFile(const std::string& path, std::string_view bytes);

// A saved file's bytes, or the whole message of why it cannot be saved.
struct SavedFile {
  std::string bytes;
  std::string error;
};

// What a front end shows of a saved file: its error in a message box.
std::vector<Notice> Notices(const SavedFile& file);

}  // namespace aprox
