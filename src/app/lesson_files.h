// Files on the two windows: opening a lesson or a point set (Ctrl+O on
// either window, or a file dropped onto either), saving the lesson (Ctrl+S
// on the control panel), the points and the picture (Ctrl+S on the plot
// window). Opening sets the panel from the file and presses "Konstrukce"
// once; a file that cannot be read wholly changes nothing and is reported in
// one message box.
#pragma once

#include <QString>
#include <string>

#include "io/lesson.h"

class QWidget;

namespace aprox {

class TControl_Panel;

// Each returns whether it succeeded; what went wrong is shown in a message
// box over the panel.
bool OpenFile(TControl_Panel& panel, const QString& path);
// The path as the system's bytes, as the command line gives it.
bool OpenFile(TControl_Panel& panel, const std::string& path);
bool SaveLesson(TControl_Panel& panel, const QString& path);
bool SavePoints(TControl_Panel& panel, const QString& path);
bool SavePicture(TControl_Panel& panel, const QString& path);

// The same through a file dialog over parent; cancelling it does nothing.
void OpenFileDialog(TControl_Panel& panel, QWidget* parent);
void OpenPointsDialog(TControl_Panel& panel);
void SaveLessonDialog(TControl_Panel& panel);
void SavePointsDialog(TControl_Panel& panel);
void SavePictureDialog(TControl_Panel& panel);

// The keys and the dropping of files on both windows; called once the plot
// window exists.
void InstallFileCommands(TControl_Panel& panel);

}  // namespace aprox
