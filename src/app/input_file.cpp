#include "input_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include "io/io_limits.h"
#include "io/lesson_json.h"
#include "io/point_set_csv.h"

namespace aprox {
namespace {

QString Quoted(const QString& path) { return QString::fromUtf8("„%1“").arg(QFileInfo(path).fileName()); }

QString OpenError(const QString& path, const QString& what) {
  return QString::fromUtf8("Soubor %1 nelze otevřít: %2.").arg(Quoted(path), what);
}

QString SaveError(const QString& path, const QString& what) {
  return QString::fromUtf8("Soubor %1 nelze uložit: %2.").arg(Quoted(path), what);
}

// Why a file could not be written: no such folder, the folder or the file
// may not be written to, or the writing itself failed (a full disk).
QString WriteReason(const QString& path) {
  const QFileInfo info(path);
  const QFileInfo folder(info.absolutePath());
  if (!folder.isDir()) return QString::fromUtf8("složka %1 neexistuje").arg(info.absolutePath());
  const bool denied = info.exists() ? !info.isWritable() : !folder.isWritable();
  return QString::fromUtf8(denied ? "chybí oprávnění k zápisu" : "zápis se nezdařil");
}

bool LooksLikeLesson(const QString& path, const QByteArray& bytes) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("json")) return true;
  if (suffix == QLatin1String("csv")) return false;
  const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
  return text.trimmed().startsWith('{');
}

}  // namespace

InputFile ReadInputFile(const QString& path) {
  InputFile result;
  const QFileInfo info(path);
  if (info.isDir()) {
    result.error = OpenError(path, QString::fromUtf8("je to složka"));
    return result;
  }
  if (!info.exists()) {
    result.error = OpenError(path, QString::fromUtf8("neexistuje"));
    return result;
  }
  QFile file(path);
  if (!info.isReadable() || !file.open(QIODevice::ReadOnly)) {
    result.error = OpenError(path, QString::fromUtf8("chybí oprávnění ke čtení"));
    return result;
  }
  // One byte past the limit is enough to refuse a larger file.
  const QByteArray bytes = file.read(static_cast<qint64>(io::kMaxInputBytes) + 1);
  if (file.error() != QFileDevice::NoError) {
    result.error = OpenError(path, QString::fromUtf8("čtení se nezdařilo"));
    return result;
  }
  const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  result.isLesson = LooksLikeLesson(path, bytes);
  std::string error;
  if (result.isLesson) {
    io::ReadResult<io::Lesson> read = io::ReadLesson(view);
    result.lesson = std::move(read.value);
    error = std::move(read.error);
  } else {
    io::ReadResult<std::vector<TableCell>> read = io::ReadPointSet(view);
    result.points = std::move(read.value);
    error = std::move(read.error);
  }
  if (!error.empty()) result.error = OpenError(path, QString::fromStdString(error));
  return result;
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    return SaveError(path, WriteReason(path));
  }
  return {};
}

QString WritePicture(const QString& path, const Surface& surface) {
  // The surface's rows are blue, green, red bytes, as the plot shows them.
  const QImage picture(surface.Bits(), surface.Width(), surface.Height(), surface.BytesPerLine(),
                       QImage::Format_BGR888);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return SaveError(path, WriteReason(path));
  QImageWriter writer(&file, "png");
  if (!writer.write(picture)) return SaveError(path, QString::fromUtf8("obrázek se nepodařilo zapsat"));
  if (!file.commit()) return SaveError(path, WriteReason(path));
  return {};
}

}  // namespace aprox
