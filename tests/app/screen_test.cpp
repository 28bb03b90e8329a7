// The windows on a real X server (run by xvfb_run.sh): their places on
// screens of several sizes, with and without a window manager, the
// magnification of a dense screen, where a press lands on it, and the key
// that brings the control panel back. APROX_SCREEN_SCALE gives the whole
// factor the screen is expected to magnify by (1 when unset);
// APROX_WINDOW_MANAGER names the window manager running, if any.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstring>

#include "application.h"
#include "commands/commands.h"
#include "companion_windows.h"
#include "help_window.h"
#include "program_fixture.h"
#include "result_window.h"

namespace aprox::test {

class ScreenTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void windowsOnTheScreen();
  void windowsBesideThePlotOnTheScreen();
  void pictureMagnifiedCrisp();
  void pressLandsOnTheSurfacePixel_data();
  void pressLandsOnTheSurfacePixel();
  void keyBringsThePanelBack();

 private:
  static bool Framed() { return qEnvironmentVariableIsSet("APROX_WINDOW_MANAGER"); }
  static int Scale() {
    return qEnvironmentVariableIsSet("APROX_SCREEN_SCALE") ? qEnvironmentVariableIntValue("APROX_SCREEN_SCALE") : 1;
  }
};

// Frame places (no window manager: a frame is its window) on each screen
// size this test runs on, in the screen's own logical pixels.
struct ScreenCase {
  QSize screen;
  QPoint panel;
  QPoint plot;
};
constexpr ScreenCase kScreens[] = {
    {{1280, 1024}, {54, 73}, {57, 293}},  // room for both: the laid-out places
    {{1366, 768}, {54, 24}, {57, 241}},   // plot up to the lower edge, panel above it
};

// Under a window manager the frames are its own: once it has framed both
// windows, both frames lie wholly on the screen, apart.
void ScreenTest::windowsOnTheScreen() {
  QScreen* screen = Plot().screen();
  if (Framed()) {
    QTRY_VERIFY(Plot().frameGeometry() != Plot().geometry() && Panel().frameGeometry() != Panel().geometry());
    QTRY_VERIFY2(screen->availableGeometry().contains(Plot().frameGeometry()), "the plot window is off the screen");
    QTRY_VERIFY2(!Panel().frameGeometry().intersects(Plot().frameGeometry()), "the panel covers the plot window");
    QVERIFY(screen->availableGeometry().contains(Panel().frameGeometry()));
    return;
  }
  const ScreenCase* found = nullptr;
  for (const ScreenCase& c : kScreens) {
    if (c.screen == screen->geometry().size()) found = &c;
  }
  if (found == nullptr) QSKIP("no places listed for this screen size");
  QCOMPARE(Plot().frameGeometry().topLeft(), found->plot);
  QCOMPARE(Panel().frameGeometry().topLeft(), found->panel);
  QVERIFY(screen->availableGeometry().contains(Plot().frameGeometry()));
  QVERIFY(screen->availableGeometry().contains(Panel().frameGeometry()));
  QVERIFY(!Panel().frameGeometry().intersects(Plot().frameGeometry()));
}

// "Výsledek aproximace" and the help open beside the plot window, their
// frames wholly on the screen and clear of the control panel.
void ScreenTest::windowsBesideThePlotOnTheScreen() {
  QScreen* screen = Plot().screen();
  if (Framed()) QTRY_VERIFY(Plot().frameGeometry() != Plot().geometry());
  Companions().ShowResultWindow();
  Companions().ShowHelpWindow();
  for (QWidget* window :
       {static_cast<QWidget*>(Companions().ResultWindow()), static_cast<QWidget*>(Companions().HelpWindow())}) {
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (Framed()) QTRY_VERIFY(window->frameGeometry() != window->geometry());
    QVERIFY2(screen->availableGeometry().contains(window->frameGeometry()), qPrintable(window->windowTitle()));
    QVERIFY2(!window->frameGeometry().intersects(Panel().frameGeometry()), qPrintable(window->windowTitle()));
  }
}

// The plot window as the X server holds it: Scale() device pixels for each
// pixel of the layout, every surface pixel a square block of its colour.
void ScreenTest::pictureMagnifiedCrisp() {
  QCOMPARE(Plot().devicePixelRatio(), Scale());
  QTRY_VERIFY(program().ImagePaints() > 0);
  QApplication::processEvents();
  const QImage shown = Plot().screen()->grabWindow(Plot().winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const int n = Scale();
  QCOMPARE(shown.size(), QSize(500 * n, 500 * n));
  const Surface& surface = State().Image;
  int wrong = 0;
  for (int row = 0; row < shown.height(); ++row) {
    for (int column = 0; column < shown.width(); ++column) {
      const Rgb pixel = surface.Pixel(column / n, row / n);
      if (shown.pixel(column, row) != qRgb(pixel.red, pixel.green, pixel.blue)) ++wrong;
    }
  }
  QCOMPARE(wrong, 0);
}

void ScreenTest::pressLandsOnTheSurfacePixel_data() {
  QTest::addColumn<QPoint>("surfacePixel");
  QTest::addColumn<QPoint>("withinBlock");  // device pixel inside the pixel's block
  QTest::newRow("250,100 first") << QPoint(250, 100) << QPoint(0, 0);
  QTest::newRow("250,100 last") << QPoint(250, 100) << QPoint(Scale() - 1, Scale() - 1);
  QTest::newRow("11,428 across") << QPoint(11, 428) << QPoint(Scale() - 1, 0);
  QTest::newRow("499,499 last") << QPoint(499, 499) << QPoint(Scale() - 1, Scale() - 1);
}

// A real press of the X server at a device pixel of the plot window stores
// and marks the point that a press at its surface pixel gives unmagnified.
void ScreenTest::pressLandsOnTheSurfacePixel() {
  QFETCH(QPoint, surfacePixel);
  QFETCH(QPoint, withinBlock);
  ProgramState expected;
  SurfaceRepaint repaint;
  SetDraw2D(expected, repaint);
  QVERIFY(SetPoint(expected, repaint, surfacePixel.x(), surfacePixel.y()));

  const QPoint device = surfacePixel * Scale() + withinBlock;
  QProcess xdotool;
  xdotool.start("xdotool", {"mousemove", "--window", QString::number(Plot().winId()), QString::number(device.x()),
                            QString::number(device.y()), "click", "1"});
  QVERIFY2(xdotool.waitForFinished(10000) && xdotool.exitCode() == 0, xdotool.readAllStandardError().constData());
  QTRY_COMPARE(State().PointCount, 1);
  QCOMPARE(State().Points[0].x, expected.Points[0].x);
  QCOMPARE(State().Points[0].y, expected.Points[0].y);
  QVERIFY(std::memcmp(State().Image.Bits(), expected.Image.Bits(),
                      static_cast<std::size_t>(expected.Image.BytesPerLine()) * 500) == 0);
}

void ScreenTest::keyBringsThePanelBack() {
  Panel().close();
  QTRY_VERIFY(!Panel().isVisible());
  QVERIFY(Plot().isVisible());
  Plot().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Plot()));
  QTest::keyClick(&Plot(), Qt::Key_F12);
  QVERIFY(Panel().isVisible());
  QVERIFY(QTest::qWaitForWindowActive(&Panel()));
}

}  // namespace aprox::test

int main(int argc, char* argv[]) {
  aprox::PrepareScreenScaling();
  QApplication app(argc, argv);
  aprox::test::ScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "screen_test.moc"
