// Files out, shared by the windows and the command line: a file written
// whole (a temporary file renamed over it, never half written), the picture
// as PNG. Paths are the system's bytes (io/disk_file.h); a name the toolkit
// gives is turned into them by NativePath. What a file read is, is the
// session's (session/input_file.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "draw/surface.h"

namespace aprox {

std::string NativePath(const QString& path);

// The picture as the bytes of a PNG file; empty if it could not be made.
QByteArray PictureBytes(const Surface& surface);

// Each returns the whole message of what went wrong, naming the file; empty
// on success.
QString WriteWholeFile(const std::string& path, const std::string& bytes);
QString WritePicture(const std::string& path, const Surface& surface);

}  // namespace aprox
