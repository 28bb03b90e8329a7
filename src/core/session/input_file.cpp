#include "session/input_file.h"

#include <algorithm>
#include <cctype>

#include "io/lesson_json.h"
#include "io/number_text.h"
#include "io/point_set_csv.h"

namespace aprox {

namespace {

bool HasSuffix(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  const std::string_view end = name.substr(name.size() - suffix.size());
  return std::equal(end.begin(), end.end(), suffix.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  });
}

bool LooksLikeLesson(std::string_view name, std::string_view bytes) {
  if (HasSuffix(name, ".json")) return true;
  if (HasSuffix(name, ".csv")) return false;
  const std::string_view text = io::WithoutBom(bytes);
  const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
  return first != std::string_view::npos && text[first] == '{';
}

std::string Quoted(std::string_view name) {
  std::string text = "„";
  text += name;
  text += "“";
  return text;
}

std::string Sentence(std::string_view verb, std::string_view name, std::string_view what) {
  std::string text = "Soubor ";
  text += Quoted(name);
  text += verb;
  text += what;
  text += ".";
  return text;
}

std::string OpenError(std::string_view name, std::string_view what) { return Sentence(" nelze otevřít: ", name, what); }

std::string_view ProblemText(FileProblem problem) {
  switch (problem) {
    case FileProblem::IsFolder: return "je to složka";
    case FileProblem::Missing: return "neexistuje";
    case FileProblem::NoReadPermission: return "chybí oprávnění ke čtení";
    case FileProblem::ReadFailed: return "čtení se nezdařilo";
    case FileProblem::NoFolder: return "složka neexistuje";
    case FileProblem::NoWritePermission: return "chybí oprávnění k zápisu";
    case FileProblem::WriteFailed: return "zápis se nezdařil";
    case FileProblem::PictureFailed: return "obrázek se nepodařilo zapsat";
  }
  return {};
}

}  // namespace

InputFile ReadInputFile(std::string_view name, std::string_view bytes) {
  InputFile result;
  result.isLesson = LooksLikeLesson(name, bytes);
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
  if (!error.empty()) result.error = OpenError(name, error);
  return result;
}

std::string OpenErrorText(std::string_view name, FileProblem problem) { return OpenError(name, ProblemText(problem)); }

std::string SaveErrorText(std::string_view name, FileProblem problem, std::string_view folder) {
  if (problem == FileProblem::NoFolder) {
    std::string what = "složka ";
    what += folder;
    what += " neexistuje";
    return Sentence(" nelze uložit: ", name, what);
  }
  return Sentence(" nelze uložit: ", name, ProblemText(problem));
}

}  // namespace aprox
