#include "application.h"

#include <QApplication>

#include "panel_layout.h"

namespace aprox {

void PrepareApplication() {
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(QString::fromUtf8(layout::kAppTitle));
}

}  // namespace aprox
