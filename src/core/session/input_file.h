// Files as the user opens and saves them: what a file is, read whole from
// its bytes, and the Czech messages that name it. Finding, reading and
// writing the bytes is the front end's; it tells what went wrong with a
// FileProblem and shows the text these functions give.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/panel_inputs.h"
#include "io/lesson.h"

namespace aprox {

struct InputFile {
  bool isLesson = false;  // a lesson (JSON); otherwise a point set (CSV)
  std::vector<TableCell> points;
  io::Lesson lesson;
  std::string error;  // the whole message, naming the file; empty on success
};

// A file named *.json is a lesson, one named *.csv a point set (either
// case); any other is a lesson when its first character, after a byte-order
// mark and blanks, is "{". name is the file's name without its folder.
InputFile ReadInputFile(std::string_view name, std::string_view bytes);

// What kept a file from being read or written.
enum class FileProblem {
  IsFolder,          // opened: the name is a folder's
  Missing,           // opened: no such file
  NoReadPermission,  // opened: may not be read
  ReadFailed,        // opened: the reading failed
  NoFolder,          // saved: its folder does not exist
  NoWritePermission, // saved: the folder or the file may not be written
  WriteFailed,       // saved: the writing failed (a full disk)
  PictureFailed,     // saved: the picture could not be encoded
};

// The whole message, naming the file (and, for NoFolder, the folder).
std::string OpenErrorText(std::string_view name, FileProblem problem);
std::string SaveErrorText(std::string_view name, FileProblem problem, std::string_view folder = {});

// A saved file's bytes, or the whole message of why it cannot be saved.
struct SavedFile {
  std::string bytes;
  std::string error;
};

}  // namespace aprox
