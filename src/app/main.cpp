// Start-up: the command line, then the application and its windows (the
// control panel's construction creates the plot window and draws the
// starting picture), then the event loop until the program is told to
// end. With --export nothing is shown: the picture goes to a file.
#include <QApplication>
#include <QTimer>

#include "application.h"
#include "command_line.h"
#include "control_panel.h"

int main(int argc, char* argv[]) {
  const aprox::CommandLine command = aprox::ParseCommandLine(argc, argv);
  if (command.exitNow) return *command.exitNow;
  if (!command.exportTo.empty() || !command.reportTo.empty()) return aprox::ExportPicture(command);

  aprox::PrepareScreenScaling();
  // The application sees no argument: the toolkit's own options are not
  // honoured.
  int appArgc = 1;
  QApplication app(appArgc, argv);
  aprox::PrepareApplication();

  aprox::Application application;
  aprox::TControl_Panel& panel = application.Panel();
  panel.show();
  panel.activateWindow();
  if (!command.file.empty())
    QTimer::singleShot(0, &panel, [&application, &command] { aprox::OpenFile(application.Files(), command.file); });
  return QApplication::exec();
}
