#include "run_command.h"

#include <QMessageBox>
#include <optional>
#include <string>

#include "base/arith_fault.h"
#include "command_progress.h"
#include "draw2d.h"
#include "panel_layout.h"

namespace aprox {

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QString::fromUtf8(layout::kAppTitle), text, QMessageBox::Ok, parent);
  // Never rich text: a message may quote a file.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void RunCommand(QWidget* parent, TDraw2D& plot, const std::function<void()>& command) {
  std::optional<std::string> fault;
  {
    const CommandProgress progress(plot);
    try {
      command();
    } catch (const ArithmeticFault& error) {
      fault = ErrorBoxText(error.what());
    }
  }
  plot.ShowSurface();
  if (fault) ShowErrorBox(parent, QString::fromStdString(*fault));
}

void ShowMessage(QWidget* parent, const QString& text) { ShowBox(parent, QMessageBox::NoIcon, text); }

void ShowErrorBox(QWidget* parent, const QString& text) { ShowBox(parent, QMessageBox::Critical, text); }

}  // namespace aprox
