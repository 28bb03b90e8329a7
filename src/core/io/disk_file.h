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
// message why it cannot be read: missing, a folder, no permission, a fault
// while reading.
ReadResult<std::string> ReadFileStart(const std::string& path, std::size_t limit);

// Writes the whole file through a temporary file renamed over it, so that
// it is never half written; a path that is a link writes the file it leads
// to. Returns the message of what went wrong, or nothing.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);

// Why the program's output may not go to path, or nothing: only a regular
// file (or none yet) is written, never a folder, a device, a pipe or a
// socket, nor the file the input is read from (through links too).
std::string OutputProblem(const std::string& path, const std::string& input);

// "Soubor „name“ nelze otevřít: what." and "… nelze uložit: …".
std::string OpenError(const std::string& path, std::string_view what);
std::string SaveError(const std::string& path, std::string_view what);

}  // namespace aprox::io
