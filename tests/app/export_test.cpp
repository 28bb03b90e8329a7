// The built program run with --export and no display: its PNG holds exactly
// the surface that the same inputs give in the core, its output streams and
// exit status tell how "Konstrukce" ended.
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "session/session.h"

namespace aprox::test {
namespace {

// Runs the built program as a child process and compares its exit status, output streams and files
// with a Session driven inside the test. RunProgram starts the program and returns a Run; ReadAll
// and ShowsSurfaceExactly read the results back. Tests of a picture or report give the Session the
// same lesson bytes as the program, so the core supplies the expected pixels and text. The
// statuses tested are 0 for success, 1 for a construction that ended with a message, its picture
// still written, and 2 for a refusal or a failed output. Files that a test creates lie in
// temporary folders of its own.
struct Run {
  // Stays -1 when the program did not start, did not finish in time or crashed. The tests expect
  // 0, 1 or 2, so such a run cannot pass for a real exit.
  int status = -1;
  QString out;
  QString err;
  // The same standard output as in out, but undecoded. A PNG is not valid UTF-8 and would be
  // damaged by the decoding, so pictures sent to standard output are loaded from here.
  QByteArray outBytes;
};

// The program with the arguments, without DISPLAY or any other way to a
// screen; its standard output into the file, if one is named. With a shell
// command instead, the shell runs it with the program as $0, so that its
// arguments can be any bytes.
Run RunProgram(const QStringList& arguments, const QString& outFile = {}, const QString& shellCommand = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // QT_QPA_PLATFORM goes too: an inherited value such as offscreen would let the program start
  // without a display even if it could not manage that by itself.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  process.setProcessEnvironment(environment);
  // With the output sent to a file, QProcess has nothing to read from that stream, so out and
  // outBytes come back empty; the exit status and standard error are still collected.
  if (!outFile.isEmpty()) process.setStandardOutputFile(outFile);
  if (shellCommand.isEmpty()) {
    process.start(QStringLiteral(APROX_PROGRAM), arguments);
  } else {
    // The shell takes the first word after the command as $0 and the following ones as $1, $2 and
    // so on. With {output, lesson, file} as the arguments, the lesson is "$2" in the command.
    process.start(QStringLiteral("/bin/sh"),
                  QStringList{"-c", shellCommand, QStringLiteral(APROX_PROGRAM)} + arguments);
  }
  // The limit is 30 seconds. A program that fails to start ends here as well, with the default
  // status -1; one that still runs is killed when the QProcess is destroyed.
  if (!process.waitForFinished(30000)) return {};
  // Reading empties the buffer of QProcess, so the bytes are read once and then used for both out
  // and outBytes.
  const QByteArray out = process.readAllStandardOutput();
  // After a crash the exit code means nothing, so it is replaced by -1.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(out),
          QString::fromUtf8(process.readAllStandardError()), out};
}

// A file that cannot be opened gives the same empty array as an empty file. Where the result is
// compared with expected bytes that are not empty, a missing file therefore fails the comparison.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sizes are compared first, so that the loops never ask the image for a pixel outside it.
// QImage::pixel converts from whatever format the PNG was loaded in, so that format does not
// matter here.
bool ShowsSurfaceExactly(const QImage& image, const Surface& surface) {
  if (image.width() != surface.Width() || image.height() != surface.Height()) return false;
  for (int row = 0; row < surface.Height(); ++row) {
    for (int column = 0; column < surface.Width(); ++column) {
      const QRgb pixel = image.pixel(column, row);
      const Rgb expected = surface.Pixel(column, row);
      // Only the three colours count; the alpha of the loaded pixel is not looked at.
      if (qRed(pixel) != expected.red || qGreen(pixel) != expected.green || qBlue(pixel) != expected.blue) return false;
    }
  }
  return true;
}

}  // namespace

class ExportTest : public QObject {
  Q_OBJECT

 private slots:
  // A picture is expected in every row, also in those with status 1. The status, the printed fit
  // and the error text vary on their own: a construction can fail with a message and still have a
  // fit to print.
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
    // The formula ends with a message about the logarithm, hence status 1, yet the fit requested
    // by "fit" is still printed on standard output.
    QTest::newRow("message") << QByteArray(R"j({"formula": "ln(x)", "draw": {"fit": true}})j") << "json" << 1 << true
                             << QString::fromUtf8("Nepřípustný argument logaritmu\n");
    QTest::newRow("too few clicked points") << QByteArray(R"({"input": "mouse", "clicked": [[0, 1], [1, 2]]})")
                                            << "json" << 1 << false << QString::fromUtf8("Není zadán dostatek bodů\n");
    // The window's y range runs from 2 to 2, so its height is 2 - 2 = 0 and dividing by it is the
    // fault. This message is expected in English, unlike the others.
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
    // The Czech letter makes each row also check that a name outside ASCII gets through the
    // command line to the disk: image.load below looks for the file under the same name.
    const QString png = dir.filePath(QString::fromUtf8("obrázek.png"));
    QStringList arguments{"--export", png};
    if (!content.isEmpty()) {
      const QString input = dir.filePath("vstup." + suffix);
      QFile file(input);
      QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
      // Closing writes out what QFile still buffers; the program started below must find the whole
      // content on the disk.
      file.close();
      arguments << input;
    }
    const Run run = RunProgram(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.err, err);

    // What the program shows after opening the same file, or after a press
    // with none.
    Session session;
    if (content.isEmpty()) {
      session.Construct();
    } else {
      // The session gets a bare name and the bytes themselves, not a path to read, so it works on
      // exactly what was written for the program.
      session.OpenFile(("vstup." + suffix).toStdString(), std::string_view(content.constData(), content.size()));
    }
    QCOMPARE(run.out, fitPrinted ? QString::fromStdString(session.FitSummary()) + "\n" : QString());
    // Checks the row's own flag against the core: the session must have a summary exactly when the
    // row expects one on the output.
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
    QTest::newRow("a file as a folder") << QStringList{"--export", "OUT", "IN/body.csv"}
                                        << QString::fromUtf8(
                                               "Soubor „body.csv“ nelze otevřít: „IN“ je soubor, ne složka.\n");
    // The limit applies to one name in the path and counts bytes. "špatná.json" takes 13 bytes in
    // UTF-8, as š and á take two each, so with 256 letters added the name has 269 bytes, over the
    // 255 allowed.
    QTest::newRow("a name too long") << QStringList{"--export", "OUT", "IN" + QString(256, 'a')}
                                     << QString::fromUtf8("Soubor „špatná.json") + QString(256, 'a') +
                                            QString::fromUtf8(
                                                "“ nelze otevřít: název v\u00A0cestě je delší, než systém dovolí "
                                                "(nejvýše 255 bajtů).\n");
    QTest::newRow("a picture as the file")
        << QStringList{"--export", "OUT", "PICTURE"}
        << QString::fromUtf8("Soubor „graf.png“ nelze otevřít: je to obrázek PNG, ne text.\n");
    QTest::newRow("a FIFO as the file") << QStringList{"--export", "OUT", "FIFO"}
                                        << QString::fromUtf8(
                                               "Soubor „roura.json“ nelze otevřít: je to roura (FIFO), ne soubor.\n");
    // Qt's graphical applications accept -reverse as an option of their own. Here it has to be
    // reported as unknown, as any other unknown option, before anything is exported.
    QTest::newRow("toolkit option")
        << QStringList{"-reverse", "--export", "OUT"}
        << QString::fromUtf8("aproximace: neznámá volba „-reverse“\nNápovědu vypíše: aproximace --help\n");
    QTest::newRow("two files") << QStringList{"--export", "OUT", "IN", "IN"}
                               << QString::fromUtf8(
                                      "aproximace: zadejte nejvýše jeden soubor\nNápovědu vypíše: aproximace --help\n");
    QTest::newRow("help with a value")
        << QStringList{"--help=x", "--export", "OUT"}
        << QString::fromUtf8("aproximace: volba --help se zadává bez hodnoty\nNápovědu vypíše: aproximace --help\n");
    // The word after --export is not taken as a file name when it is itself an option, and the
    // --help standing there does not print the help either.
    QTest::newRow("option for a name")
        << QStringList{"--export", "--help", "OUT"}
        << QString::fromUtf8(
               "aproximace: volba --export potřebuje jméno souboru PNG\nNápovědu vypíše: "
               "aproximace --help\n");
    QTest::newRow("two pictures") << QStringList{"--export", "OUT", "--export", "OUT.png"}
                                  << QString::fromUtf8(
                                         "aproximace: volba --export je zadaná víckrát, obrázek může být jen jeden\n"
                                         "Nápovědu vypíše: aproximace --help\n");
  }

  void refusesWithoutWriting() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    QTemporaryDir dir;
    const QString png = dir.filePath("out.png");
    const QString bad = dir.filePath(QString::fromUtf8("špatná.json"));
    QFile file(bad);
    // The lesson is well-formed JSON with one value out of range: degree 11, where the message
    // allows 1 to 10.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(R"({"degree": 11})") > 0);
    file.close();
    const QString fifo = dir.filePath("roura.json");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    // A picture named as the file, in a folder of its own.
    QTemporaryDir pictures;
    const QString picture = pictures.filePath("graf.png");
    QFile pictureFile(picture);
    // The size is given because the text holds NUL bytes, at which a plain C string would end. The
    // 8 bytes of the PNG signature, 4 of the chunk length and 4 of the name IHDR make 16: the
    // start of a picture, not a whole one.
    QVERIFY(pictureFile.open(QIODevice::WriteOnly) &&
            pictureFile.write(QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)) == 16);
    pictureFile.close();
    for (QString& argument : arguments) {
      // The words are replaced inside an argument too: "IN/body.csv" becomes a path below the bad
      // lesson, which is a file, and "OUT.png" a second picture beside the first.
      argument.replace("PICTURE", picture).replace("OUT", png).replace("IN", bad).replace("FIFO", fifo);
    }
    // Most messages show just the last name of the path. The row with a file used as a folder
    // names that file by its full path, which is known only now.
    err.replace("IN", bad);
    const Run run = RunProgram(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QString());
    // QDir::Files does not list the FIFO, so the bad lesson must be the only name. A picture
    // written to OUT or OUT.png before the refusal would show up here.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files) == QStringList{QString::fromUtf8("špatná.json")});
  }

  // Only a regular file is written, new or replaced: the input itself (also
  // through a link), a folder, a pipe or a device stays as it was.
  void writesOnlyAPictureFile_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("err");
    const QString input =
        QString::fromUtf8("Soubor „lekce.json“ nelze uložit: je to vstupní soubor, zápis by ho zničil.\n");
    QTest::newRow("the input") << "lekce.json" << input;
    QTest::newRow("a link to the input") << "link.png"
                                         << QString::fromUtf8(
                                                "Soubor „link.png“ nelze uložit: je to vstupní soubor, zápis by ho "
                                                "zničil.\n");
    QTest::newRow("a folder") << "folder.png" << QString::fromUtf8("Soubor „folder.png“ nelze uložit: je to složka.\n");
    QTest::newRow("a FIFO") << "out.png"
                            << QString::fromUtf8("Soubor „out.png“ nelze uložit: je to roura (FIFO), ne soubor.\n");
    QTest::newRow("a device") << "/dev/null"
                              << QString::fromUtf8("Soubor „null“ nelze uložit: je to zařízení, ne soubor.\n");
  }

  void writesOnlyAPictureFile() {
    QFETCH(QString, output);
    QFETCH(QString, err);
    // The superuser could otherwise replace the device.
    if (output.startsWith("/dev/") && geteuid() != 0) QSKIP("only the superuser could replace a device");
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString lesson = folder.filePath("lekce.json");
    // The sample is a lesson that opens without error, so a refusal can only come from the
    // output's path.
    const QByteArray content = ReadAll(QStringLiteral(APROX_EXAMPLES "/parabola.json"));
    QFile file(lesson);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();
    QVERIFY(QFile::link(lesson, folder.filePath("link.png")));
    QVERIFY(folder.mkdir("folder.png"));
    QVERIFY(::mkfifo(folder.filePath("out.png").toLocal8Bit().constData(), 0600) == 0);
    // Lists the folder with a mark for the kind of each entry: "@" a link, "/" a folder, nothing
    // for a regular file, "|" for the rest. QDir::System is needed for the FIFO to be listed. The
    // link is asked about first, because isFile and isDir look at its target: if link.png were
    // replaced by a picture, "link.png@" would turn into "link.png".
    const auto kinds = [&] {
      QStringList entries;
      for (const QFileInfo& info : folder.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        entries << info.fileName() + (info.isSymLink() ? "@" : info.isDir() ? "/" : info.isFile() ? "" : "|");
      }
      return entries;
    };
    const QStringList before = kinds();

    const Run run = RunProgram({"--export", output.startsWith('/') ? output : folder.filePath(output), lesson});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QString());
    QCOMPARE(kinds(), before);
    // Writing through the link would leave every entry of its kind, so the bytes of the lesson are
    // compared as well.
    QCOMPARE(ReadAll(lesson), content);
    // The device lies outside the folder and kinds() does not see it; it must not have become a
    // regular file.
    QVERIFY(QFileInfo("/dev/null").exists() && !QFileInfo("/dev/null").isFile());
  }

  // "-" is standard output: the picture alone, so that it can be piped; the
  // fit in words goes to standard error then.
  void pictureToStandardOutput() {
    const QString lesson = QStringLiteral(APROX_EXAMPLES "/parabola.json");
    const Run run = RunProgram({"--export", "-", lesson});
    QCOMPARE(run.status, 0);
    Session session;
    const QByteArray content = ReadAll(lesson);
    session.OpenFile(lesson.toStdString(), std::string_view(content.constData(), content.size()));
    // Without this check an empty summary would reduce the comparison below to a lone line end.
    QVERIFY(!session.FitSummary().empty());
    QCOMPARE(run.err, QString::fromStdString(session.FitSummary()) + "\n");
    QImage image;
    // The raw bytes must load as a PNG from the first one on, so a line of text printed before the
    // picture makes this fail.
    QVERIFY(image.loadFromData(run.outBytes, "png"));
    QVERIFY(ShowsSurfaceExactly(image, session.State().Image));
  }

  // An output named as the program's own standard output (or the file it
  // was sent to) is written as "-"; its standard error, where the messages
  // go, is refused, also when both streams go to one file.
  void outputIsAStandardStream_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("redirection");  // of the streams to the file "$3"
    QTest::addColumn<QString>("refusal");      // what the file holds then; empty: the picture
    QTest::newRow("/dev/stdout") << "/dev/stdout"
                                 << R"(>"$3")" << QString();
    QTest::newRow("/proc/self/fd/1") << "/proc/self/fd/1"
                                     << R"(>"$3")" << QString();
    // The program gets the plain path of the file that the shell has already opened as its
    // standard output, so the name alone does not show that the two are one.
    QTest::newRow("the file itself") << "FILE"
                                     << R"(>"$3")" << QString();
    QTest::newRow("/dev/stderr") << "/dev/stderr"
                                 << R"(2>"$3")"
                                 << QString::fromUtf8(
                                        "Soubor „stderr“ nelze uložit: je to standardní chybový výstup, kam jdou "
                                        "hlášení programu.\n");
    // Standard output alone would be accepted, as in the first row. It is refused here because
    // 2>&1 sends the messages into the same file, where they would mix with the picture.
    QTest::newRow("both streams") << "/dev/stdout"
                                  << R"(>"$3" 2>&1)"
                                  << QString::fromUtf8(
                                         "Soubor „stdout“ nelze uložit: je to standardní chybový výstup, kam jdou "
                                         "hlášení programu.\n");
  }

  void outputIsAStandardStream() {
    QFETCH(QString, output);
    QFETCH(QString, redirection);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString file = dir.filePath("out.png");
    const QString lesson = QStringLiteral(APROX_EXAMPLES "/parabola.json");
    // "$1" is the output, "$2" the lesson and "$3" the file of the redirection. For the last row
    // the shell runs: "$0" --export "$1" "$2" >"$3" 2>&1. A redirected stream reaches the test
    // only through that file, not through run.
    const Run run =
        RunProgram({output == "FILE" ? file : output, lesson, file}, {}, R"("$0" --export "$1" "$2" )" + redirection);
    if (!refusal.isEmpty()) {
      QCOMPARE(run.status, 2);
      // The whole file is compared, so it holds the refusal and not a byte of a picture.
      QCOMPARE(QString::fromUtf8(ReadAll(file)), refusal);
      return;
    }
    QCOMPARE(run.status, 0);
    Session session;
    const QByteArray content = ReadAll(lesson);
    session.OpenFile(lesson.toStdString(), std::string_view(content.constData(), content.size()));
    QCOMPARE(run.err, QString::fromStdString(session.FitSummary()) + "\n");
    QImage image;
    QVERIFY(image.load(file, "png"));
    QVERIFY(ShowsSurfaceExactly(image, session.State().Image));
  }

  // Standard output that cannot be written is an error, whatever was meant
  // for it.
  void failedStandardOutput_data() {
    QTest::addColumn<QStringList>("arguments");  // OUT stands for a PNG in a folder of the test's
    // The picture itself can be written here; only the summary fails, and that is enough for
    // status 2.
    QTest::newRow("fit in words") << QStringList{"--export", "OUT", APROX_EXAMPLES "/parabola.json"};
    QTest::newRow("picture") << QStringList{"--export", "-"};
    QTest::newRow("report") << QStringList{"--report", "-"};
    QTest::newRow("version") << QStringList{"--version"};
  }

  void failedStandardOutput() {
    QFETCH(QStringList, arguments);
    // /dev/full can be opened, but writing to it fails as on a full disk. The failure therefore
    // shows only when the program writes or flushes its output, not when it starts.
    if (!QFileInfo::exists("/dev/full")) QSKIP("the system has no /dev/full");
    QTemporaryDir dir;
    for (QString& argument : arguments) argument.replace("OUT", dir.filePath("out.png"));
    const Run run = RunProgram(arguments, "/dev/full");
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.endsWith(QString::fromUtf8("aproximace: zápis na standardní výstup se nezdařil\n")),
             qPrintable(run.err));
  }

  // A name that is not UTF-8 (here Latin-2) is the file of that name.
  void namesThatAreNotUtf8() {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // 0xE8 is č in Latin-2. In UTF-8 it would begin a sequence of three bytes, which the following
    // dot cannot continue, so the name is not valid UTF-8.
    const QByteArray input = folder + "/lat\xE8.csv";
    {
      // The stream takes the name as bytes, which a QString could not carry unchanged. The block
      // closes the file before the program reads it.
      std::ofstream file(input.toStdString());
      file << "x;y\n0;1\n1;3\n2;2\n";
    }
    // printf makes the byte from its octal form: \350 is 3*64 + 5*8 = 232, that is 0xE8. With exec
    // the program replaces the shell, so the exit status is its own.
    const Run run = RunProgram(
        {dir.path()}, {}, R"sh(cd "$1" && exec "$0" --export "$(printf 'obr\350.png')" "$(printf 'lat\350.csv')")sh");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QVERIFY(std::filesystem::is_regular_file(std::filesystem::path((folder + "/obr\xE8.png").toStdString())));
    const std::filesystem::directory_iterator entries(folder.toStdString());
    QCOMPARE(std::distance(std::filesystem::begin(entries), std::filesystem::end(entries)), 2);  // nothing mangled

    // \354 is 0xEC and \033 the escape character. The message must show both as text, \xEC and
    // \x1B, so that a file name cannot send control sequences to the terminal.
    const Run missing =
        RunProgram({dir.path()}, {}, R"sh(cd "$1" && exec "$0" --export - "$(printf 'chyb\354\033[2J.csv')")sh");
    QCOMPARE(missing.status, 2);
    QCOMPARE(missing.err, QString::fromUtf8("Soubor „chyb\\xEC\\x1B[2J.csv“ nelze otevřít: neexistuje.\n"));
  }

  // --report writes the session's report of the same lesson, beside the
  // picture or alone; "-" is standard output, the fit in words then goes to
  // standard error.
  void writesTheSessionsReport() {
    const QString lesson = QStringLiteral(APROX_EXAMPLES "/parabola.json");
    Session session;
    const QByteArray content = ReadAll(lesson);
    session.OpenFile(lesson.toStdString(), std::string_view(content.constData(), content.size()));
    const QByteArray expected = QByteArray::fromStdString(session.ReportJson());
    QVERIFY(expected.contains("\"exact\": [\n    \""));  // a fit with its exact solution

    QTemporaryDir dir;
    // With both results going to files, standard output is free and carries the fit in words; in
    // the run below, the report takes it and the fit moves to standard error.
    const Run both =
        RunProgram({"--report", dir.filePath("zpráva.json"), "--export", dir.filePath("obrázek.png"), lesson});
    QCOMPARE(both.status, 0);
    QCOMPARE(ReadAll(dir.filePath("zpráva.json")), expected);
    QImage image;
    QVERIFY(image.load(dir.filePath("obrázek.png"), "png"));
    QVERIFY(ShowsSurfaceExactly(image, session.State().Image));
    QCOMPARE(both.out, QString::fromStdString(session.FitSummary()) + "\n");

    const Run alone = RunProgram({"--report", "-", lesson});
    QCOMPARE(alone.status, 0);
    QCOMPARE(alone.outBytes, expected);
    QCOMPARE(alone.err, QString::fromStdString(session.FitSummary()) + "\n");
  }

  // A report that cannot go where it is asked to is refused before anything
  // is written.
  void refusesAReportWithoutWriting() {
    QTemporaryDir dir;
    // The picture's own path could be written, but the report's is a folder. The empty listing at
    // the end shows that the picture was not written before the refusal.
    const Run folder = RunProgram({"--report", dir.path(), "--export", dir.filePath("obrázek.png")});
    QCOMPARE(folder.status, 2);
    QVERIFY2(folder.err.contains(QString::fromUtf8("nelze uložit")), qPrintable(folder.err));
    const Run both = RunProgram({"--report", "-", "--export", "-"});
    QCOMPARE(both.status, 2);
    QVERIFY2(both.err.startsWith(
                 QString::fromUtf8("aproximace: obrázek i\u00A0zprávu nelze zapsat na standardní výstup zároveň\n")),
             qPrintable(both.err));
    QCOMPARE(both.outBytes, QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  }

  void helpAndVersion() {
    const Run help = RunProgram({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.startsWith(QString::fromUtf8("Použití: aproximace [SOUBOR]\n")));
    const Run version = RunProgram({"--version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QStringLiteral("aproximace " APROX_VERSION "\n"));
  }

  // Every x equal: no least-squares line, so no R² on the output either,
  // only the reasons.
  void everyXEqualHasNoRSquared() {
    QTemporaryDir dir;
    const QString input = dir.filePath("lekce.json");
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // For the line through five points with x = 1, the sums are n = 5, Σx = 5 and Σx² = 5, so the
    // determinant 5*5 - 5*5 is 0 and infinitely many lines fit equally well. That is a result in
    // words, not an error: the status stays 0.
    file.write(R"({"pointCount": 5, "degree": 1, "draw": {"fit": true},
                   "table": [["1", "1"], ["1", "2"], ["1", "3"], ["1", "4"], ["1", "5"]]})");
    file.close();
    const Run run = RunProgram({"--export", dir.filePath("obrázek.png"), input});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains(QString::fromUtf8("\nKoeficient determinace R² nelze určit.\n")), qPrintable(run.out));
    QVERIFY2(!run.out.contains(QString::fromUtf8("R² =")), qPrintable(run.out));
    QVERIFY2(run.out.contains(QString::fromUtf8("nekonečně mnoho řešení")), qPrintable(run.out));
  }
};

}  // namespace aprox::test

// The guiless main creates no graphical application, so the test itself runs without a display
// too; QImage does not need one.
QTEST_GUILESS_MAIN(aprox::test::ExportTest)
#include "export_test.moc"
