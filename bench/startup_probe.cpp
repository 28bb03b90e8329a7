// Start-up as the application does it, up to both windows shown and the
// first events handled; prints the milliseconds since the process's
// QApplication was created and ends. Run under /usr/bin/time -v by
// scripts/bench for the wall time and the peak memory of the whole process.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "application.h"
#include "control_panel.h"

int main(int argc, char* argv[]) {
  QElapsedTimer clock;
  clock.start();
  aprox::PrepareScreenScaling();
  QApplication app(argc, argv);
  aprox::PrepareApplication();
  aprox::Application application;
  application.Panel().show();
  QTimer::singleShot(0, &app, [&] {
    std::printf("windows_shown_ms %.2f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    QCoreApplication::quit();
  });
  return QApplication::exec();
}
