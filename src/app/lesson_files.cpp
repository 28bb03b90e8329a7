/*
 * Opens and saves lessons, points and pictures for both windows. Shortcuts lead through a file
 * dialog to a path, drops lead straight to one, and both end in OpenFile or one of the Save
 * functions. Those show a read or write error through Report and return whether they succeeded, so
 * the dialog functions can ignore the result. An empty path from a dialog means that it was
 * cancelled. LessonFiles is copied into the handlers, but the session and the two windows in it
 * are references and must outlive them.
 */
#include "lesson_files.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include "discard_question.h"
#include "draw2d.h"
#include "file_writer.h"
#include "io/disk_file.h"
#include "io/io_limits.h"
#include "io/shown_text.h"
#include "panel/panel_layout.h"
#include "run_command.h"
#include "session/file_kinds.h"
#include "session/session.h"
#include "texts/window_texts.h"
#include "widget_action.h"

namespace aprox {
namespace {

// An empty error means success, so a caller can return this result directly or use it to stop
// before its next step.
bool Report(const LessonFiles& files, const QString& error) {
  if (error.isEmpty()) return true;
  ShowNotice(&files.panel, MessageNotice(error.toStdString()));
  return false;
}

// A file dialog of the program's own, in Czech, offering filters. A name
// typed without a suffix gets saveSuffix when saving; opening takes the name
// as typed, as the command line does.
QString AskPath(QWidget* parent, QFileDialog::AcceptMode mode, const char* title, const std::string& filters,
                const char* saveSuffix = "") {
  QFileDialog dialog(parent, QString::fromUtf8(title), QString(), QString::fromStdString(filters));
  // The toolkit's overwrite question is off because the program asks its own below, in its own
  // words.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The suffix is already part of selectedFiles, so the check for an existing file sees the final
  // name: with the suffix png, a typed graph is looked up as graph.png.
  dialog.setDefaultSuffix(QString::fromLatin1(saveSuffix));
  dialog.setLabelText(QFileDialog::LookIn, QString::fromUtf8(help::kFolderLabel));
  dialog.setLabelText(QFileDialog::FileName, QString::fromUtf8(help::kFileNameLabel));
  dialog.setLabelText(QFileDialog::FileType, QString::fromUtf8(help::kFileTypeLabel));
  dialog.setLabelText(QFileDialog::Accept,
                      QString::fromUtf8(mode == QFileDialog::AcceptOpen ? help::kOpenButton : help::kSaveButton));
  dialog.setLabelText(QFileDialog::Reject, QString::fromUtf8(help::kCancelButton));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().constFirst();
  if (mode == QFileDialog::AcceptSave && QFileInfo::exists(path)) {
    QMessageBox ask(QMessageBox::Question, QString::fromUtf8(layout::kAppTitle),
                    QString::fromUtf8(help::kReplaceQuestion)
                        .arg(QString::fromStdString(io::ShownText(QFileInfo(path).fileName().toStdString()))),
                    QMessageBox::NoButton, parent);
    ask.setTextFormat(Qt::PlainText);
    QPushButton* replace = ask.addButton(QString::fromUtf8(help::kReplaceButton), QMessageBox::AcceptRole);
    ask.addButton(QString::fromUtf8(help::kCancelButton), QMessageBox::RejectRole);
    ask.exec();
    // Closing the question in any way but the replace button counts as a refusal, and the empty
    // path makes the caller do nothing.
    if (ask.clickedButton() != replace) return {};
  }
  return path;
}

// Opens a file dropped onto a window, once the drop has ended.
class FileDrop : public QObject {
 public:
  // The window is the parent and deletes the filter with itself. It must accept drops, or no drag
  // event reaches the filter.
  FileDrop(const LessonFiles& files, QWidget* window) : QObject(window), files_(files) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
      auto* drag = static_cast<QDropEvent*>(event);
      if (DroppedPath(drag->mimeData()).empty()) return false;
      drag->acceptProposedAction();
      return true;
    }
    if (event->type() == QEvent::Drop) {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::string path = DroppedPath(drop->mimeData());
      if (path.empty()) return false;
      drop->acceptProposedAction();
      // The zero timer lets the drop event return first, since opening may put up modal boxes
      // while the source of the drag still waits. With the panel as context, the call is dropped
      // if the panel is gone by then.
      QTimer::singleShot(0, &files_.panel, [files = files_, path] { OpenFile(files, path); });
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The path as the system's bytes, from the URL's own encoding, so that a
  // name that is not UTF-8 opens too.
  static std::string DroppedPath(const QMimeData* mime) {
    if (!mime) return {};
    // The first local file wins; further files and other URLs are ignored. Percent decoding gives
    // raw bytes: %E9 becomes the single byte E9, which going through QString as UTF-8 would lose.
    for (const QUrl& url : mime->urls()) {
      if (url.isLocalFile())
        return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    }
    return {};
  }

  const LessonFiles files_;
};

}  // namespace

bool OpenFile(const LessonFiles& files, const QString& path) { return OpenFile(files, NativePath(path)); }

bool OpenFile(const LessonFiles& files, const std::string& path) {
  // Asked first: on a refusal the file is not even read.
  if (!MayDiscardWork(files.session, &files.panel)) return false;
  const io::ReadResult<std::string> file = io::ReadFileStart(path, io::kMaxInputBytes);
  if (!Report(files, QString::fromStdString(file.error))) return false;
  const Outcome outcome = RunCommand(files.plot, [&] { return files.session.OpenFile(path, file.value); });
  files.show(outcome);
  return !outcome.refused;
}

bool SaveLesson(const LessonFiles& files, const QString& path) {
  const SavedFile lesson = files.session.SaveLesson();
  // An error in making the content ends the save before the disk is touched, so an existing file
  // stays as it is.
  if (!lesson.error.empty()) return Report(files, QString::fromStdString(lesson.error));
  if (!Report(files, WriteWholeFile(NativePath(path), lesson.bytes))) return false;
  // Reached only after the whole file was written, so a failed save is not recorded as done.
  files.session.LessonSaved();
  return true;
}

// Does not call LessonSaved: writing the points alone does not count as saving the lesson.
bool SavePoints(const LessonFiles& files, const QString& path) {
  const SavedFile points = files.session.SavePoints();
  if (!points.error.empty()) return Report(files, QString::fromStdString(points.error));
  return Report(files, WriteWholeFile(NativePath(path), points.bytes));
}

bool SavePicture(const LessonFiles& files, const QString& path) {
  return Report(files, WritePicture(NativePath(path), files.session.State().Image));
}

void OpenFileDialog(const LessonFiles& files, QWidget* parent) {
  const QString path = AskPath(parent, QFileDialog::AcceptOpen, help::kOpenFileTitle, OpenFilters());
  if (!path.isEmpty()) OpenFile(files, path);
}

void OpenPointsDialog(const LessonFiles& files) {
  const QString path = AskPath(&files.panel, QFileDialog::AcceptOpen, help::kOpenPointsTitle, PointFilters());
  if (!path.isEmpty()) OpenFile(files, path);
}

void SaveLessonDialog(const LessonFiles& files) {
  const QString path = AskPath(&files.panel, QFileDialog::AcceptSave, help::kSaveLessonTitle,
                               DialogFilter(FileKind::Lesson), KindEntry(FileKind::Lesson).suffix);
  if (!path.isEmpty()) SaveLesson(files, path);
}

void SavePointsDialog(const LessonFiles& files) {
  const QString path = AskPath(&files.panel, QFileDialog::AcceptSave, help::kSavePointsTitle, PointFilters(),
                               KindEntry(FileKind::Points).suffix);
  if (!path.isEmpty()) SavePoints(files, path);
}

void SavePictureDialog(const LessonFiles& files) {
  const QString path = AskPath(&files.plot, QFileDialog::AcceptSave, help::kSavePictureTitle,
                               DialogFilter(FileKind::Picture), KindEntry(FileKind::Picture).suffix);
  if (!path.isEmpty()) SavePicture(files, path);
}

void InstallFileCommands(const LessonFiles& files) {
  QWidget* panel = &files.panel;
  TDraw2D* plot = &files.plot;
  // Each window gets its own actions with window scope, so the same Save key means the lesson on
  // the panel and the picture on the plot.
  AddAction(panel, "OpenFile", {}, QKeySequence::Open, Qt::WindowShortcut,
            [files, panel] { OpenFileDialog(files, panel); });
  AddAction(panel, "SaveLesson", {}, QKeySequence::Save, Qt::WindowShortcut, [files] { SaveLessonDialog(files); });
  AddAction(plot, "OpenFile", {}, QKeySequence::Open, Qt::WindowShortcut,
            [files, plot] { OpenFileDialog(files, plot); });
  AddAction(plot, "SavePicture", {}, QKeySequence::Save, Qt::WindowShortcut, [files] { SavePictureDialog(files); });
  new FileDrop(files, panel);
  new FileDrop(files, plot);
}

}  // namespace aprox
