// Measures start-up: the time from process start to both windows shown,
// built exactly as the application builds them. Prints milliseconds.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

#include "application.h"

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  aprox::app::Application application;
  application.Show();
  QTimer::singleShot(0, &app, [&] {
    std::printf("startup_ms %.2f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    QCoreApplication::quit();
  });
  return QApplication::exec();
}
