#include "application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "panel_layout.h"

namespace aprox {

namespace {

// The toolkit's Czech translation from its installed translations; without
// it the toolkit's texts stay in English.
void LoadToolkitCzech() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void PrepareScreenScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void PrepareApplication() {
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(QString::fromUtf8(layout::kAppTitle));
  // Ties the windows to the installed desktop entry (its icon and name in
  // the task bar of a desktop that matches windows by it).
  QGuiApplication::setDesktopFileName(QStringLiteral("aproximace"));
  LoadToolkitCzech();
}

}  // namespace aprox
