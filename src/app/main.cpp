// Start-up: the application, the program's state, the control panel (whose
// construction creates the plot window and draws the starting picture),
// then the event loop until the program is told to end.
#include <QApplication>
#include <memory>

#include "application.h"
#include "commands/program_state.h"
#include "control_panel.h"

int main(int argc, char* argv[]) {
  aprox::PrepareScreenScaling();
  QApplication app(argc, argv);
  aprox::PrepareApplication();

  auto state = std::make_unique<aprox::ProgramState>();
  aprox::TControl_Panel panel(*state);
  panel.show();
  panel.activateWindow();
  return QApplication::exec();
}
