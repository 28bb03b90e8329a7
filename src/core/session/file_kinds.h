// The kinds of file the program opens and saves, each once: its name in the
// file dialogs, its suffix, its media type and the name a page's download
// gets; and what the dialogs offer, built from them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace aprox {

enum class FileKind { Lesson, Points, Picture, Report };

struct FileKindEntry {
  FileKind kind;
  const char* label;         // the kind as the file dialogs name it
  const char* suffix;        // without its dot
  const char* mediaType;     // of a download
  const char* downloadName;  // of the page's download
};

inline constexpr std::array<FileKindEntry, 4> kFileKinds{{
    {FileKind::Lesson, "Lekce", "json", "application/json", "lekce.json"},
    {FileKind::Points, "Body", "csv", "text/csv", "body.csv"},
    {FileKind::Picture, "Obrázek PNG", "png", "image/png", "graf.png"},
    {FileKind::Report, "Zpráva", "json", "application/json", "zprava.json"},
}};

const FileKindEntry& KindEntry(FileKind kind);

// Whether a file's name ends with the kind's suffix, in either case.
bool HasSuffixOf(std::string_view name, FileKind kind);

// A file dialog's filter of the kind, as the toolkit takes it: "Body (*.csv)".
std::string DialogFilter(FileKind kind);
// The filters of the dialog that opens a lesson or a point set: both, each,
// then every file.
std::string OpenFilters();
// The filters of the dialogs that open and save a point set: it, then
// every file.
std::string PointFilters();
// What the page's file chooser offers: the suffixes and media types of the
// files it opens.
std::string PageOpenTypes();

}  // namespace aprox
