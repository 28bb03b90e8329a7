// The one place where the shell runs a command of the core: it shows what
// the command drew and reports an arithmetic fault in the error box.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace aprox {

class TDraw2D;

// Runs command; while it runs, the plot shows its picture now and then (a
// CommandProgress); afterwards, and also when it ends in an ArithmeticFault,
// repaints the plot if the command asked for it. A fault is then shown in
// the error box over parent, and the program goes on.
void RunCommand(QWidget* parent, TDraw2D& plot, const std::function<void()>& command);

// A plain modal message box with an OK button.
void ShowMessage(QWidget* parent, const QString& text);

// The error box: error icon, the application's title, an OK button.
void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace aprox
