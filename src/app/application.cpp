#include "application.h"

#include <QApplication>

#include "panel_layout.h"

namespace aprox {

void PrepareScreenScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void PrepareApplication() {
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(QString::fromUtf8(layout::kAppTitle));
  // Ties the windows to the installed desktop entry (its icon and name in
  // the task bar of a desktop that matches windows by it).
  QGuiApplication::setDesktopFileName(QStringLiteral("aproximace"));
}

}  // namespace aprox
