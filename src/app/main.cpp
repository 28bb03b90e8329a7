// Start-up: the command line, then the application, the session,
// the control panel (whose construction creates the plot window and draws
// the starting picture), then the event loop until the program is told to
// end. With --export nothing is shown: the picture goes to a file.
#include <QApplication>
#include <QTimer>
#include <memory>

#include "application.h"
#include "command_line.h"
#include "control_panel.h"
#include "lesson_files.h"
#include "session/session.h"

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

  auto session = std::make_unique<aprox::Session>();
  aprox::TControl_Panel panel(*session);
  panel.show();
  panel.activateWindow();
  if (!command.file.empty())
    QTimer::singleShot(0, &panel, [&panel, &command] { aprox::OpenFile(panel, command.file); });
  return QApplication::exec();
}
