/*
 * Builds the texts of the file dialogs and of the page's file chooser from the table of kinds, so
 * that a suffix or label is changed in one place only. KindEntry looks a kind up, and the other
 * functions put its fields together.
 */
#include "session/file_kinds.h"

#include <algorithm>
#include <cctype>

namespace aprox {

namespace {

constexpr std::string_view kLessonsAndPoints = "Lekce a body";
constexpr std::string_view kAllFiles = "Všechny soubory (*)";
constexpr std::string_view kSeparator = ";;";
// A point set another program saved often comes as plain text.
constexpr std::string_view kPlainText = "text/plain";

std::string Pattern(FileKind kind) { return std::string("*.") + KindEntry(kind).suffix; }

}  // namespace

const FileKindEntry& KindEntry(FileKind kind) {
  // The result is used without a check for "not found", so a new FileKind needs its row in
  // kFileKinds.
  return *std::find_if(kFileKinds.begin(), kFileKinds.end(),
                       [kind](const FileKindEntry& entry) { return entry.kind == kind; });
}

bool HasSuffixOf(std::string_view name, FileKind kind) {
  const std::string suffix = std::string(".") + KindEntry(kind).suffix;
  // Keeps the subtraction below from wrapping round for a name shorter than the suffix.
  if (name.size() < suffix.size()) return false;
  const std::string_view end = name.substr(name.size() - suffix.size());
  return std::equal(end.begin(), end.end(), suffix.begin(), [](char a, char b) {
    // Only the name is lowered, so the suffixes in the table must be in lower case: "A.JSON"
    // matches "json".
    return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  });
}

std::string DialogFilter(FileKind kind) { return std::string(KindEntry(kind).label) + " (" + Pattern(kind) + ")"; }

std::string OpenFilters() {
  // Gives "Lekce a body (*.json *.csv);;Lekce (*.json);;Body (*.csv);;" and then the entry for
  // every file.
  std::string filters(kLessonsAndPoints);
  filters += " (" + Pattern(FileKind::Lesson) + " " + Pattern(FileKind::Points) + ")";
  for (const FileKind kind : {FileKind::Lesson, FileKind::Points}) {
    filters += kSeparator;
    filters += DialogFilter(kind);
  }
  filters += kSeparator;
  filters += kAllFiles;
  return filters;
}

std::string PointFilters() {
  std::string filters = DialogFilter(FileKind::Points);
  filters += kSeparator;
  filters += kAllFiles;
  return filters;
}

std::string PageOpenTypes() {
  // Gives ".json,.csv,application/json,text/csv,text/plain"; the last entry has no comma after it.
  std::string types;
  for (const FileKind kind : {FileKind::Lesson, FileKind::Points})
    types += std::string(".") + KindEntry(kind).suffix + ",";
  for (const FileKind kind : {FileKind::Lesson, FileKind::Points})
    types += std::string(KindEntry(kind).mediaType) + ",";
  types += kPlainText;
  return types;
}

}  // namespace aprox
