// The built program run with --export and no display: its PNG holds exactly
// the surface that the same inputs give in the core, its output streams and
// exit status tell how "Konstrukce" ended.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "session/session.h"
#include "io/lesson_json.h"
#include "io/point_set_csv.h"

namespace aprox::test {
namespace {

struct Run {
  int status = -1;
  QString out;
  QString err;
};

// The program with the arguments, without DISPLAY or any other way to a
// screen.
Run RunProgram(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(APROX_PROGRAM), arguments);
  if (!process.waitForFinished(30000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lesson a file gives over the start-up inputs, as the program reads it.
io::Lesson LessonOf(const QByteArray& bytes, bool isLesson) {
  io::Lesson lesson = io::StartUpLesson();
  const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (isLesson) {
    const auto read = io::ReadLesson(view);
    if (read.Ok()) lesson = read.value;
  } else {
    const auto read = io::ReadPointSet(view);
    if (read.Ok()) io::ApplyPointSet(lesson, read.value);
  }
  return lesson;
}

bool ShowsSurfaceExactly(const QImage& image, const Surface& surface) {
  if (image.width() != surface.Width() || image.height() != surface.Height()) return false;
  for (int row = 0; row < surface.Height(); ++row) {
    for (int column = 0; column < surface.Width(); ++column) {
      const QRgb pixel = image.pixel(column, row);
      const Rgb expected = surface.Pixel(column, row);
      if (qRed(pixel) != expected.red || qGreen(pixel) != expected.green || qBlue(pixel) != expected.blue) return false;
    }
  }
  return true;
}

}  // namespace

class ExportTest : public QObject {
  Q_OBJECT

 private slots:
  void writesTheCoresPicture_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("fitPrinted");
    QTest::addColumn<QString>("err");

    QTest::newRow("start-up inputs") << QByteArray() << QString() << 0 << false << QString();
    QTest::newRow("sample lesson") << ReadAll(QStringLiteral(APROX_EXAMPLES "/parabola.json")) << "json" << 0 << true
                                   << QString();
    QTest::newRow("sample points") << ReadAll(QStringLiteral(APROX_EXAMPLES "/mereni.csv")) << "csv" << 0 << false
                                   << QString();
    QTest::newRow("message") << QByteArray(R"j({"formula": "ln(x)", "draw": {"fit": true}})j") << "json" << 1 << true
                             << QString::fromUtf8("Nepřípustný argument logaritmu\n");
    QTest::newRow("too few clicked points")
        << QByteArray(R"({"input": "mouse", "clicked": [[0, 1], [1, 2]]})") << "json" << 1 << false
        << QString::fromUtf8("Není zadán dostatek bodů\n");
    QTest::newRow("fault") << QByteArray(R"({"window": {"y": ["2", "2"]}})") << "json" << 1 << false
                           << QString::fromUtf8("Floating point division by zero.\n");
  }

  void writesTheCoresPicture() {
    QFETCH(QByteArray, content);
    QFETCH(QString, suffix);
    QFETCH(int, status);
    QFETCH(bool, fitPrinted);
    QFETCH(QString, err);

    QTemporaryDir dir;
    const QString png = dir.filePath(QString::fromUtf8("obrázek.png"));
    QStringList arguments{"--export", png};
    if (!content.isEmpty()) {
      const QString input = dir.filePath("vstup." + suffix);
      QFile file(input);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
      file.close();
      arguments << input;
    }
    const Run run = RunProgram(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.err, err);

    Session session;
    session.OpenLesson(LessonOf(content, suffix == "json"));
    QCOMPARE(run.out, fitPrinted ? QString::fromStdString(session.FitSummary()) + "\n" : QString());
    QCOMPARE(!session.FitSummary().empty(), fitPrinted);
    QImage image;
    QVERIFY(image.load(png, "png"));
    QVERIFY(ShowsSurfaceExactly(image, session.State().Image));
  }

  void refusesWithoutWriting_data() {
    QTest::addColumn<QStringList>("arguments");  // OUT stands for the PNG's path, IN for a bad lesson
    QTest::addColumn<QString>("err");
    QTest::newRow("bad lesson") << QStringList{"--export", "OUT", "IN"}
                                << QString::fromUtf8(
                                       "Soubor „špatná.json“ nelze otevřít: klíč „degree“: má být celé číslo od 1 do "
                                       "10.\n");
    QTest::newRow("no such file") << QStringList{"--export", "OUT", "IN-missing"}
                                  << QString::fromUtf8("Soubor „špatná.json-missing“ nelze otevřít: neexistuje.\n");
    QTest::newRow("toolkit option") << QStringList{"-reverse", "--export", "OUT"}
                                    << QString::fromUtf8(
                                           "aproximace: neznámá volba „-reverse“\nNápovědu vypíše: aproximace --help\n");
    QTest::newRow("two files") << QStringList{"--export", "OUT", "IN", "IN"}
                               << QString::fromUtf8(
                                      "aproximace: zadejte nejvýše jeden soubor\nNápovědu vypíše: aproximace --help\n");
  }

  void refusesWithoutWriting() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString png = dir.filePath("out.png");
    const QString bad = dir.filePath(QString::fromUtf8("špatná.json"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(R"({"degree": 11})") > 0);
    file.close();
    for (QString& argument : arguments) {
      argument.replace("OUT", png).replace("IN", bad);
    }
    const Run run = RunProgram(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QString());
    QVERIFY(!QFile::exists(png));
  }

  void helpAndVersion() {
    const Run help = RunProgram({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.startsWith(QString::fromUtf8("Použití: aproximace [SOUBOR]\n")));
    const Run version = RunProgram({"--version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QStringLiteral("aproximace " APROX_VERSION "\n"));
  }
};

}  // namespace aprox::test

QTEST_GUILESS_MAIN(aprox::test::ExportTest)
#include "export_test.moc"
