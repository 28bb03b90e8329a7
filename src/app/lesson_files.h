// Files on the two windows: opening a lesson or a point set (Ctrl+O on
// either window, or a file dropped onto either), saving the lesson (Ctrl+S
// on the control panel), the points and the picture (Ctrl+S on the plot
// window). Opening sets the panel from the file and presses "Konstrukce"
// once; a file that cannot be read wholly changes nothing and is reported in
// one message box.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "session/outcome.h"

class QWidget;

namespace aprox {

class Session;
class TDraw2D;

// What the file commands work on: the session, the control panel (the
// parent of their boxes and of most dialogs), the plot window (whose picture
// an opened file draws, and which parents the picture's dialog) and how an
// action's outcome is shown on the panel.
struct LessonFiles {
  Session& session;
  QWidget& panel;
  TDraw2D& plot;
  std::function<void(const Outcome&)> show;
};

// Each returns whether it succeeded; what went wrong is shown in a message
// box over the panel.
bool OpenFile(const LessonFiles& files, const QString& path);
// The path as the system's bytes, as the command line gives it.
bool OpenFile(const LessonFiles& files, const std::string& path);
bool SaveLesson(const LessonFiles& files, const QString& path);
bool SavePoints(const LessonFiles& files, const QString& path);
bool SavePicture(const LessonFiles& files, const QString& path);

// The same through a file dialog over parent; cancelling it does nothing.
void OpenFileDialog(const LessonFiles& files, QWidget* parent);
void OpenPointsDialog(const LessonFiles& files);
void SaveLessonDialog(const LessonFiles& files);
void SavePointsDialog(const LessonFiles& files);
void SavePictureDialog(const LessonFiles& files);

// The keys and the dropping of files on both windows.
void InstallFileCommands(const LessonFiles& files);

}  // namespace aprox
