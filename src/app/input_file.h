// Files on the disk, shared by the windows and the command line: the bytes
// of a file read whole, a file written whole (a temporary file renamed over
// it, never half written), the picture as PNG. What the bytes are, and the
// messages, are the session's (session/input_file.h).
#pragma once

#include <QByteArray>
#include <QString>

#include "draw/surface.h"

namespace aprox {

struct FileBytes {
  QByteArray bytes;  // up to one byte past the largest file the readers take
  QString error;     // the whole message, naming the file; empty on success
};

FileBytes ReadFileBytes(const QString& path);

// The file's name without its folder, as the messages name it.
std::string FileName(const QString& path);

// Each returns the whole message of what went wrong, naming the file; empty
// on success.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
QString WritePicture(const QString& path, const Surface& surface);

}  // namespace aprox
