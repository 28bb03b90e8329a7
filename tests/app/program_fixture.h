// Support for driving the windows like a user: one run of the program, a
// catcher of message boxes, and a runner of the application's event loop.
#pragma once

#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "application.h"
#include "companion_windows.h"
#include "control_panel.h"
#include "draw2d.h"
#include "lesson_files.h"
#include "session/session.h"

class QLineEdit;

namespace aprox {
class TSpinEdit;
}

namespace aprox::test {

// One start of the program: the application object with its session, the
// control panel and, created by it, the plot window; both shown, the panel
// active.
class Program {
 public:
  Program();
  ~Program();

  ProgramState& State() { return GetSession().State(); }
  Session& GetSession() { return application_.GetSession(); }
  TControl_Panel& Panel() { return application_.Panel(); }
  TDraw2D& Plot() { return application_.Plot(); }
  TCompanionWindows& Companions() { return application_.Companions(); }
  // What the file commands work on, for opening and saving as the keys do.
  const LessonFiles& Files() const { return application_.Files(); }
  // Both windows shown, the panel active.
  bool Ready() const { return ready_; }
  // Paint events the image has received since start-up.
  int ImagePaints() const { return *imagePaints_; }

 private:
  Application application_;
  std::shared_ptr<int> imagePaints_;
  bool ready_ = false;
};

// The base of a window test: a fresh start of the program for every test
// function, both windows ready.
class ProgramTest : public QObject {
  Q_OBJECT

 protected slots:
  void initTestCase();
  void init();
  void cleanup();

 protected:
  Program& program() { return *program_; }
  TControl_Panel& Panel() { return program_->Panel(); }
  TDraw2D& Plot() { return program_->Plot(); }
  ProgramState& State() { return program_->State(); }
  TCompanionWindows& Companions() { return program_->Companions(); }
  const LessonFiles& Files() const { return program_->Files(); }

 private:
  std::unique_ptr<Program> program_;
};

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  Qt::TextFormat format = Qt::AutoText;
};

// While it lives, reads and closes (with OK, or with the button whose text
// is `answer`) every modal message box that opens; a box opened inside a
// click would otherwise block the click.
class BoxCatcher : public QObject {
 public:
  explicit BoxCatcher(const char* answer = "");
  const std::vector<SeenBox>& Seen() const { return seen_; }
  // Forgets the boxes seen so far.
  void Forget() { std::vector<SeenBox>().swap(seen_); }

 private:
  void Poll();

  QString answer_;
  QTimer timer_;
  std::vector<SeenBox> seen_;
};

// The exit code RunEventLoop gives when the loop was still running.
inline constexpr int kLoopStillRunning = 77;

// Runs the application's event loop, doing action once it runs. Returns the
// loop's exit code, or kLoopStillRunning when it had not ended after ms.
int RunEventLoop(const std::function<void()>& action, int ms = 1000);

// Whether the image on screen shows exactly the surface's pixels.
bool ShowsSurface(TImage& image, const Surface& surface);

// The pixels of the surface in the colour.
int CountColor(const Surface& surface, Rgb color);

// Types text over an edit's whole text, as a user does after a click.
void SetEdit(QLineEdit* edit, const QString& text);
// Types text over a spin edit's whole text.
void SetSpinEdit(TSpinEdit* spin, const QString& text);

// Pixels of a grab that are red: marked text, antialiased edges too.
// Ordinary text is grey on white, a selection blue.
int MarkPixels(const QImage& image);
QString AccessibleDescription(QWidget* widget);

}  // namespace aprox::test
