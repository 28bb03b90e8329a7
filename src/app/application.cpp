#include "application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include "panel/panel_layout.h"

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

// The program keeps nothing between runs and reads no settings: where the
// toolkit itself would keep some (the file dialog's folders and history),
// they go to a place that can be neither read nor written.
void KeepNoSettings() {
  const QString nowhere = QStringLiteral("/dev/null/aproximace");
  for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
    QSettings::setPath(QSettings::NativeFormat, scope, nowhere);
    QSettings::setPath(QSettings::IniFormat, scope, nowhere);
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
  KeepNoSettings();
}

}  // namespace aprox
