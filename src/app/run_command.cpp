#include "run_command.h"

#include <QMessageBox>

#include "base/arith_fault.h"
#include "draw2d.h"
#include "panel_layout.h"

namespace aprox {

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QString::fromUtf8(layout::kAppTitle), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace

void RunCommand(QWidget* parent, TDraw2D& plot, const std::function<void()>& command) {
  try {
    command();
  } catch (const ArithmeticFault& fault) {
    plot.ShowSurface();
    ShowErrorBox(parent, QString::fromStdString(ErrorBoxText(fault.what())));
    return;
  }
  plot.ShowSurface();
}

void ShowMessage(QWidget* parent, const QString& text) { ShowBox(parent, QMessageBox::NoIcon, text); }

void ShowErrorBox(QWidget* parent, const QString& text) { ShowBox(parent, QMessageBox::Critical, text); }

}  // namespace aprox
