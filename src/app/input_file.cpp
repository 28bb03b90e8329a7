#include "input_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include "io/io_limits.h"
#include "session/input_file.h"

namespace aprox {
namespace {

QString OpenError(const QString& path, FileProblem problem) {
  return QString::fromStdString(OpenErrorText(FileName(path), problem));
}

QString SaveError(const QString& path, FileProblem problem) {
  const QFileInfo info(path);
  return QString::fromStdString(SaveErrorText(FileName(path), problem, info.absolutePath().toStdString()));
}

// Why a file could not be written: no such folder, the folder or the file
// may not be written to, or the writing itself failed (a full disk).
FileProblem WriteProblem(const QString& path) {
  const QFileInfo info(path);
  const QFileInfo folder(info.absolutePath());
  if (!folder.isDir()) return FileProblem::NoFolder;
  const bool denied = info.exists() ? !info.isWritable() : !folder.isWritable();
  return denied ? FileProblem::NoWritePermission : FileProblem::WriteFailed;
}

}  // namespace

std::string FileName(const QString& path) { return QFileInfo(path).fileName().toStdString(); }

FileBytes ReadFileBytes(const QString& path) {
  FileBytes result;
  const QFileInfo info(path);
  if (info.isDir()) {
    result.error = OpenError(path, FileProblem::IsFolder);
    return result;
  }
  if (!info.exists()) {
    result.error = OpenError(path, FileProblem::Missing);
    return result;
  }
  QFile file(path);
  if (!info.isReadable() || !file.open(QIODevice::ReadOnly)) {
    result.error = OpenError(path, FileProblem::NoReadPermission);
    return result;
  }
  // One byte past the limit is enough to refuse a larger file.
  result.bytes = file.read(static_cast<qint64>(io::kMaxInputBytes) + 1);
  if (file.error() != QFileDevice::NoError) result.error = OpenError(path, FileProblem::ReadFailed);
  return result;
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return SaveError(path, WriteProblem(path));
  }
  return {};
}

QString WritePicture(const QString& path, const Surface& surface) {
  // The surface's rows are blue, green, red bytes, as the plot shows them.
  const QImage picture(surface.Bits(), surface.Width(), surface.Height(), surface.BytesPerLine(),
                       QImage::Format_BGR888);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return SaveError(path, WriteProblem(path));
  QImageWriter writer(&file, "png");
  if (!writer.write(picture)) return SaveError(path, FileProblem::PictureFailed);
  if (!file.commit()) return SaveError(path, WriteProblem(path));
  return {};
}

}  // namespace aprox
