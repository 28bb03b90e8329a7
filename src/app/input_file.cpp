#include "input_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include "io/disk_file.h"
#include "io/io_limits.h"
#include "io/lesson_json.h"
#include "io/point_set_csv.h"

namespace aprox {
namespace {

bool EndsWith(const std::string& path, std::string_view suffix) {
  if (path.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    const char c = path[path.size() - suffix.size() + i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != suffix[i]) return false;
  }
  return true;
}

bool LooksLikeLesson(const std::string& path, const std::string& bytes) {
  if (EndsWith(path, ".json")) return true;
  if (EndsWith(path, ".csv")) return false;
  const QByteArray text = QByteArray::fromStdString(bytes);
  return (text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text).trimmed().startsWith('{');
}

}  // namespace

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

InputFile ReadInputFile(const std::string& path) {
  InputFile result;
  io::ReadResult<std::string> bytes = io::ReadFileStart(path, io::kMaxInputBytes);
  if (!bytes.Ok()) {
    result.error = QString::fromStdString(bytes.error);
    return result;
  }
  result.isLesson = LooksLikeLesson(path, bytes.value);
  std::string error;
  if (result.isLesson) {
    io::ReadResult<io::Lesson> read = io::ReadLesson(bytes.value);
    result.lesson = std::move(read.value);
    error = std::move(read.error);
  } else {
    io::ReadResult<std::vector<TableCell>> read = io::ReadPointSet(bytes.value);
    result.points = std::move(read.value);
    error = std::move(read.error);
  }
  if (!error.empty()) result.error = QString::fromStdString(io::OpenError(path, error));
  return result;
}

QString WriteWholeFile(const std::string& path, const std::string& bytes) {
  return QString::fromStdString(io::WriteWholeFile(path, bytes));
}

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
  if (bytes.isEmpty()) return QString::fromStdString(io::SaveError(path, "obrázek se nepodařilo zapsat"));
  return WriteWholeFile(path, bytes.toStdString());
}

}  // namespace aprox
