// The application: settings of the application object that both windows
// rely on, and the one object it owns, which assembles the windows.
#pragma once

#include <memory>

#include "lesson_files.h"

namespace aprox {

class Session;
class TCompanionWindows;
class TControl_Panel;

// Called before the application object exists: the windows are laid out in
// pixels, and a dense screen magnifies the whole program by a whole factor
// (1.5 rounds to 2, 1.25 to 1), so that every pixel of the picture becomes a
// square block. QT_ENABLE_HIGHDPI_SCALING=0 turns the magnification off.
void PrepareScreenScaling();

// Called once the application object exists: the program ends when the
// plot window closes (or "Konec" is pressed), not when the last window does,
// so closing the control panel only hides it. The toolkit's own texts (the
// context menus of the edits, for one) read in Czech, whatever the locale.
void PrepareApplication();

// One run of the program: its session, the control panel (whose
// construction creates the plot window and draws the starting picture), the
// windows beside the two, and the commands that join them: the files, the
// point table's menu, undo and redo, the question before the plot closes,
// the windows' places on the screen. Nothing is shown yet.
class Application {
 public:
  Application();
  ~Application();

  Session& GetSession() { return *session_; }
  TControl_Panel& Panel() { return *panel_; }
  TDraw2D& Plot() { return files_->plot; }
  // The windows beside the two: "Výsledek aproximace" and the help.
  TCompanionWindows& Companions() { return *companions_; }
  const LessonFiles& Files() const { return *files_; }

 private:
  std::unique_ptr<Session> session_;
  // Made once the panel exists; the panel's hooks reach them from then on.
  std::unique_ptr<TCompanionWindows> companions_;
  std::unique_ptr<TControl_Panel> panel_;
  std::unique_ptr<LessonFiles> files_;
};

}  // namespace aprox
