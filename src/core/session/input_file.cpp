/*
 * Decides whether a file is a lesson or a point set and hands its bytes to the matching reader.
 */
#include "session/input_file.h"

#include "io/disk_file.h"
#include "io/lesson_json.h"
#include "io/number_text.h"
#include "io/point_set_csv.h"
#include "session/file_kinds.h"

namespace aprox {

namespace {

bool LooksLikeLesson(std::string_view name, std::string_view bytes) {
  if (HasSuffixOf(name, FileKind::Lesson)) return true;
  // The name wins over the content: a file ending in ".csv" is a point set even if it starts with
  // "{".
  if (HasSuffixOf(name, FileKind::Points)) return false;
  const std::string_view text = io::WithoutBom(bytes);
  const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
  // An empty or blank file has no first character and so counts as a point set.
  return first != std::string_view::npos && text[first] == '{';
}

}  // namespace

InputFile ReadInputFile(const std::string& path, std::string_view bytes) {
  InputFile result;
  result.isLesson = LooksLikeLesson(path, bytes);
  std::string error;
  if (result.isLesson) {
    io::ReadResult<io::Lesson> read = io::ReadLesson(bytes);
    result.lesson = std::move(read.value);
    error = std::move(read.error);
  } else {
    io::ReadResult<std::vector<TableCell>> read = io::ReadPointSet(bytes);
    result.points = std::move(read.value);
    error = std::move(read.error);
  }
  // The readers' errors do not pass through as they are: OpenError joins them with the path, and
  // an empty error stays empty to mean success.
  if (!error.empty()) result.error = io::OpenError(path, error);
  return result;
}

std::vector<Notice> Notices(const SavedFile& file) {
  if (file.error.empty()) return {};
  return {MessageNotice(file.error)};
}

}  // namespace aprox
