/*
 * Encodes the drawing surface as PNG in memory and hands bytes to the io functions for writing.
 * The encoding is complete before the file is touched, so a picture that can't be made leaves an
 * existing file as it was.
 */
#include "file_writer.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include "io/disk_file.h"

namespace aprox {

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString WriteWholeFile(const std::string& path, const std::string& bytes) {
  return QString::fromStdString(io::WriteWholeFile(path, bytes));
}

// The QImage wraps the surface's memory without copying it, so the surface must stay alive and
// unchanged until write() returns.
QByteArray PictureBytes(const Surface& surface) {
  // The surface's rows are blue, green, red bytes, as the plot shows them.
  const QImage picture(surface.Bits(), surface.Width(), surface.Height(), surface.BytesPerLine(),
                       QImage::Format_BGR888);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  return writer.write(picture) ? bytes : QByteArray();
}

QString WritePicture(const std::string& path, const Surface& surface) {
  const QByteArray bytes = PictureBytes(surface);
  if (bytes.isEmpty()) return QString::fromStdString(io::SaveError(path, io::kPictureNotMade));
  return WriteWholeFile(path, bytes.toStdString());
}

}  // namespace aprox
