// A command that takes long: the plot window shows the picture while it
// runs, no more often than every 16 ms, with a wait cursor over both windows
// from 100 ms on; a fast command is shown once, at its end, and never waits.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include "command_progress.h"
#include "commands/layers.h"
#include "program_fixture.h"

namespace aprox::test {

namespace {

struct SeenPaint {
  qint64 ms;           // since the press of "Konstrukce"
  bool waitCursor;     // the application's cursor was the wait cursor
  bool functionDrawn;  // the surface already held the function's curve
};

bool HoldsColor(const Surface& surface, Rgb color) {
  for (int row = 0; row < surface.Height(); ++row) {
    for (int column = 0; column < surface.Width(); ++column) {
      if (surface.Pixel(column, row) == color) return true;
    }
  }
  return false;
}

// Records every paint of the image while it lives.
class PaintLog : public QObject {
 public:
  PaintLog(TImage& image, const Surface& surface) : image_(image), surface_(surface) {
    image_.installEventFilter(this);
    clock_.start();
  }
  ~PaintLog() override { image_.removeEventFilter(this); }
  const std::vector<SeenPaint>& Paints() const { return paints_; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &image_ && event->type() == QEvent::Paint) {
      const QCursor* cursor = QGuiApplication::overrideCursor();
      paints_.push_back({clock_.elapsed(), cursor != nullptr && cursor->shape() == Qt::WaitCursor,
                         HoldsColor(surface_, kFunctionColor)});
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TImage& image_;
  const Surface& surface_;
  QElapsedTimer clock_;
  std::vector<SeenPaint> paints_;
};

// 48 powers whose products do not settle: a few milliseconds per sample.
QString SlowFormula() {
  QString text = "0.9999999^2000000000";
  for (int k = 1; k < 48; ++k) text += "+0.9999999^2000000000";
  return text;
}

}  // namespace

class LongCommandTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void slowCommandShowsItsPictureAndWaits();
  void fastCommandIsShownOnceWithoutWaiting();
  void paceOfRepaintsAndTheWaitCursor();
};

void LongCommandTest::slowCommandShowsItsPictureAndWaits() {
  Panel().Edit1->setText(SlowFormula());
  BoxCatcher boxes;
  PaintLog log(*Plot().Image1, State().Image);
  QElapsedTimer command;
  command.start();
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  const qint64 took = command.elapsed();
  QVERIFY2(took > 200, "the formula was expected to take longer");
  QVERIFY(boxes.Seen().empty());

  // The new axes and points, asked for at the start, shown once 16 ms have
  // passed while the formula was still being sampled; then the end.
  const std::vector<SeenPaint>& paints = log.Paints();
  QCOMPARE(paints.size(), std::size_t{2});
  QVERIFY(!paints.front().functionDrawn);
  QVERIFY(paints.front().ms >= 16);
  QVERIFY(paints.front().ms < took - 50);
  QVERIFY(paints.back().functionDrawn);
  QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// A command of the core as CommandProgress sees it: asking for a repaint
// and passing a pause point every 4 ms for 300 ms.
void LongCommandTest::paceOfRepaintsAndTheWaitCursor() {
  PaintLog log(*Plot().Image1, State().Image);
  std::vector<std::pair<qint64, bool>> waiting;  // (ms, wait cursor) at each pause point
  {
    const CommandProgress progress(Plot());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) {
      program().GetSession().ImageRepaint().Repaint();
      program().GetSession().ImageRepaint().PausePoint();
      const QCursor* cursor = QGuiApplication::overrideCursor();
      waiting.emplace_back(clock.elapsed(), cursor != nullptr && cursor->shape() == Qt::WaitCursor);
      QTest::qSleep(4);
    }
  }
  QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
  for (const auto& [ms, wait] : waiting) {
    if (ms < 100) QVERIFY2(!wait, "a wait cursor before 100 ms");
    if (ms >= 110) QVERIFY2(wait, "no wait cursor after 100 ms");
  }
  const std::vector<SeenPaint>& paints = log.Paints();
  QVERIFY(paints.size() >= 5);
  QVERIFY(paints.front().ms >= 16);
  for (std::size_t i = 1; i < paints.size(); ++i) {
    QVERIFY2(paints[i].ms - paints[i - 1].ms >= 16, "shown more often than every 16 ms");
  }
}

void LongCommandTest::fastCommandIsShownOnceWithoutWaiting() {
  PaintLog log(*Plot().Image1, State().Image);
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QCOMPARE(log.Paints().size(), std::size_t{1});
  QVERIFY(log.Paints().front().functionDrawn);
  QVERIFY(!log.Paints().front().waitCursor);
  QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace aprox::test

QTEST_MAIN(aprox::test::LongCommandTest)
#include "long_command_test.moc"
