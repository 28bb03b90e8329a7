// Files on disk, named as the system names them: a path is the bytes the
// system takes, whatever their encoding, so a name that is not UTF-8 opens
// as it stands. Every message names the file by its last part, shown
// harmlessly (shown_text.h), and is whole: "Soubor „…“ nelze …: … ."
#pragma once

#include <string>
#include <string_view>

#include "io/read_result.h"

namespace aprox::io {

// The file's first limit + 1 bytes (enough to refuse a larger one), or the
// message why it cannot be read: missing, not a regular file (a folder, a
// device, a pipe, whose reading might never end), no permission, a fault
// while reading.
ReadResult<std::string> ReadFileStart(const std::string& path, std::size_t limit);

// Writes the whole file through a temporary file renamed over it, so that
// it is never half written; a path that is a link writes the file it leads
// to (a link leading nowhere yet too: the link stays). A replaced file keeps
// its permissions, and its owner and group where the program may set them.
// Returns the message of what went wrong, or nothing.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);

// Whether path names the program's own standard output (/dev/stdout,
// /proc/self/fd/1, the file it was sent to), which is not its standard
// error as well: the output then goes there as to "-", never replacing the
// file under it.
bool IsStandardOutput(const std::string& path);

// Why the program's output may not go to path, or nothing: only a regular
// file (or none yet) is written, never a folder, a device, a pipe or a
// socket, nor the file the input is read from (through links too), nor the
// program's standard error, where its messages go.
std::string OutputProblem(const std::string& path, const std::string& input);

// "Soubor „name“ nelze otevřít: what." and "… nelze uložit: …".
std::string OpenError(const std::string& path, std::string_view what);
std::string SaveError(const std::string& path, std::string_view what);

// Why a picture could not be saved when its PNG could not be made.
inline constexpr std::string_view kPictureNotMade = "obrázek se nepodařilo zapsat";

}  // namespace aprox::io
