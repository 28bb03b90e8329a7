#include "lesson_files.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include "control_panel.h"
#include "discard_question.h"
#include "draw2d.h"
#include "file_writer.h"
#include "io/disk_file.h"
#include "io/io_limits.h"
#include "io/shown_text.h"
#include "session/file_kinds.h"
#include "panel/panel_layout.h"
#include "session/window_texts.h"
#include "run_command.h"
#include "widget_action.h"

namespace aprox {
namespace {

bool Report(TControl_Panel& panel, const QString& error) {
  if (error.isEmpty()) return true;
  ShowNotice(&panel, MessageNotice(error.toStdString()));
  return false;
}

// A file dialog of the program's own, in Czech, offering filters; a name
// typed without a suffix gets that of kind.
QString AskPath(QWidget* parent, QFileDialog::AcceptMode mode, const char* title, const std::string& filters,
                FileKind kind) {
  QFileDialog dialog(parent, QString::fromUtf8(title), QString(), QString::fromStdString(filters));
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromLatin1(KindEntry(kind).suffix));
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
    if (ask.clickedButton() != replace) return {};
  }
  return path;
}

// Opens a file dropped onto a window, once the drop has ended.
class FileDrop : public QObject {
 public:
  FileDrop(TControl_Panel& panel, QWidget* window) : QObject(window), panel_(panel) {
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
      TControl_Panel* panel = &panel_;
      QTimer::singleShot(0, panel, [panel, path] { OpenFile(*panel, path); });
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The path as the system's bytes, from the URL's own encoding, so that a
  // name that is not UTF-8 opens too.
  static std::string DroppedPath(const QMimeData* mime) {
    if (!mime) return {};
    for (const QUrl& url : mime->urls()) {
      if (url.isLocalFile())
        return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    }
    return {};
  }

  TControl_Panel& panel_;
};

}  // namespace

bool OpenFile(TControl_Panel& panel, const QString& path) { return OpenFile(panel, NativePath(path)); }

bool OpenFile(TControl_Panel& panel, const std::string& path) {
  if (!MayDiscardWork(panel, &panel)) return false;
  const io::ReadResult<std::string> file = io::ReadFileStart(path, io::kMaxInputBytes);
  if (!Report(panel, QString::fromStdString(file.error))) return false;
  Session& session = panel.GetSession();
  const Outcome outcome = RunCommand(panel.Draw2D(), [&] { return session.OpenFile(path, file.value); });
  panel.Show(outcome, &panel);
  return !outcome.refused;
}

bool SaveLesson(TControl_Panel& panel, const QString& path) {
  const SavedFile lesson = panel.GetSession().SaveLesson();
  if (!lesson.error.empty()) return Report(panel, QString::fromStdString(lesson.error));
  if (!Report(panel, WriteWholeFile(NativePath(path), lesson.bytes))) return false;
  panel.GetSession().LessonSaved();
  return true;
}

bool SavePoints(TControl_Panel& panel, const QString& path) {
  const SavedFile points = panel.GetSession().SavePoints();
  if (!points.error.empty()) return Report(panel, QString::fromStdString(points.error));
  return Report(panel, WriteWholeFile(NativePath(path), points.bytes));
}

bool SavePicture(TControl_Panel& panel, const QString& path) {
  return Report(panel, WritePicture(NativePath(path), panel.State().Image));
}

void OpenFileDialog(TControl_Panel& panel, QWidget* parent) {
  const QString path = AskPath(parent, QFileDialog::AcceptOpen, help::kOpenFileTitle, OpenFilters(), FileKind::Lesson);
  if (!path.isEmpty()) OpenFile(panel, path);
}

void OpenPointsDialog(TControl_Panel& panel) {
  const QString path =
      AskPath(&panel, QFileDialog::AcceptOpen, help::kOpenPointsTitle, PointFilters(), FileKind::Points);
  if (!path.isEmpty()) OpenFile(panel, path);
}

void SaveLessonDialog(TControl_Panel& panel) {
  const QString path = AskPath(&panel, QFileDialog::AcceptSave, help::kSaveLessonTitle, DialogFilter(FileKind::Lesson),
                               FileKind::Lesson);
  if (!path.isEmpty()) SaveLesson(panel, path);
}

void SavePointsDialog(TControl_Panel& panel) {
  const QString path =
      AskPath(&panel, QFileDialog::AcceptSave, help::kSavePointsTitle, PointFilters(), FileKind::Points);
  if (!path.isEmpty()) SavePoints(panel, path);
}

void SavePictureDialog(TControl_Panel& panel) {
  const QString path = AskPath(&panel.Draw2D(), QFileDialog::AcceptSave, help::kSavePictureTitle,
                               DialogFilter(FileKind::Picture), FileKind::Picture);
  if (!path.isEmpty()) SavePicture(panel, path);
}

void InstallFileCommands(TControl_Panel& panel) {
  TDraw2D& plot = panel.Draw2D();
  TControl_Panel* p = &panel;
  AddAction(&panel, "OpenFile", {}, QKeySequence::Open, Qt::WindowShortcut, [p] { OpenFileDialog(*p, p); });
  AddAction(&panel, "SaveLesson", {}, QKeySequence::Save, Qt::WindowShortcut, [p] { SaveLessonDialog(*p); });
  AddAction(&plot, "OpenFile", {}, QKeySequence::Open, Qt::WindowShortcut, [p] { OpenFileDialog(*p, &p->Draw2D()); });
  AddAction(&plot, "SavePicture", {}, QKeySequence::Save, Qt::WindowShortcut, [p] { SavePictureDialog(*p); });
  new FileDrop(panel, &panel);
  new FileDrop(panel, &plot);
}

}  // namespace aprox
