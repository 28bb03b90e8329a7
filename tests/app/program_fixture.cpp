/*
 * Starts a new program around each test function and drives its windows with simulated mouse and
 * key events. initTestCase prepares the application once, then init builds a Program and cleanup
 * destroys it, so tests share no windows. Message boxes are answered from a timer, and the
 * remaining helpers run the event loop or compare pixels.
 */
#include "program_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QTest>

#include "application.h"
#include "spin_edit.h"

namespace aprox::test {

namespace {

class PaintCounter : public QObject {
 public:
  PaintCounter(QObject* parent, std::shared_ptr<int> count) : QObject(parent), count_(std::move(count)) {}
  // Passes the event on, so counting does not suppress the painting.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++*count_;
    return QObject::eventFilter(watched, event);
  }

 private:
  // Shared with Program, whose own reference goes before its application_ member does; the filter
  // may still count while the windows are being destroyed.
  std::shared_ptr<int> count_;
};

}  // namespace

Program::Program() : imagePaints_(std::make_shared<int>(0)) {
  // Installed before the windows are shown, so the first paint is counted too.
  Plot().Image1->installEventFilter(new PaintCounter(Plot().Image1, imagePaints_));
  Panel().show();
  Panel().activateWindow();
  const bool exposed = QTest::qWaitForWindowExposed(&Plot());
  ready_ = exposed && QTest::qWaitForWindowActive(&Panel());
}

Program::~Program() = default;

void ProgramTest::initTestCase() { PrepareApplication(); }

void ProgramTest::init() {
  program_ = std::make_unique<Program>();
  QVERIFY(program_->Ready());
}

void ProgramTest::cleanup() { program_.reset(); }

BoxCatcher::BoxCatcher(const char* answer) : answer_(QString::fromUtf8(answer)) {
  // A modal box runs its own event loop inside the click that opened it, and the timer keeps
  // firing there.
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &BoxCatcher::Poll);
  timer_.start();
}

void BoxCatcher::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  // Recorded before the click below closes the box.
  seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->textFormat()});
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  for (QAbstractButton* button : box->buttons()) {
    if (!answer_.isEmpty() && button->text() == answer_) ok = button;
  }
  if (ok) {
    QTest::mouseClick(ok, Qt::LeftButton);
  } else {
    // Reached when the box has neither an OK button nor the wanted answer.
    box->reject();
  }
}

int RunEventLoop(const std::function<void()>& action, int ms) {
  QTimer start;
  QTimer stop;
  start.setSingleShot(true);
  stop.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, action);
  QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(kLoopStillRunning); });
  // Fires only once exec() is running, so an exit requested by the action takes effect.
  start.start(0);
  stop.start(ms);
  return QApplication::exec();
}

bool ShowsSurface(TImage& image, const Surface& surface) {
  const QImage shown = image.grab().toImage();
  // A size mismatch fails at once and keeps the loop within both images.
  if (shown.width() != surface.Width() || shown.height() != surface.Height()) return false;
  for (int row = 0; row < surface.Height(); ++row) {
    for (int column = 0; column < surface.Width(); ++column) {
      const Rgb pixel = surface.Pixel(column, row);
      if (shown.pixel(column, row) != qRgb(pixel.red, pixel.green, pixel.blue)) return false;
    }
  }
  return true;
}

int CountColor(const Surface& surface, Rgb color) {
  int count = 0;
  for (int row = 0; row < surface.Height(); ++row) {
    for (int column = 0; column < surface.Width(); ++column) count += surface.Pixel(column, row) == color;
  }
  return count;
}

void SetEdit(QLineEdit* edit, const QString& text) {
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

void SetSpinEdit(TSpinEdit* spin, const QString& text) {
  // Clicks near the left edge, in the text, instead of at the default centre.
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(8, 11));
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, text);
}

int MarkPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      // Pale edges count: (255, 128, 128) leads by 127, whereas grey leads by 0.
      count += pixel.red() > pixel.green() + 60 && pixel.red() > pixel.blue() + 60;
    }
  }
  return count;
}

QString AccessibleDescription(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

}  // namespace aprox::test
