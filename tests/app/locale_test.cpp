// Under a Czech locale, whose decimal separator is a comma, the fit of six
// points at degree five is told by the tooltip of "m. nejmenších čtverců",
// by the window "Výsledek aproximace" and by --export's output in the same
// texts, each number with a decimal point; only "Kopírovat" writes its
// table's numbers with the comma a Czech spreadsheet reads.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <clocale>

#include "companion_windows.h"
#include "help/control_help.h"
#include "lesson_files.h"
#include "program_fixture.h"
#include "result_window.h"

namespace aprox::test {

namespace {

// The output of the program run with --export on a lesson, without a display.
QString ExportOutput(const QString& lesson, const QString& png) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(APROX_PROGRAM), {"--export", png, lesson});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The numbers of a text: every run of digits with a point or comma inside,
// a sign and an exponent.
QStringList Numbers(const QString& text) {
  static const QRegularExpression number(QStringLiteral("-?\\d+(?:[.,]\\d+)?(?:e[-+]\\d+)?"));
  QStringList numbers;
  for (const QRegularExpressionMatch& match : number.globalMatch(text)) numbers << match.captured();
  return numbers;
}

}  // namespace

class LocaleTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void czechLocaleIsInForce();
  void fitTextsAgreeToTheCharacter();
};

void LocaleTest::czechLocaleIsInForce() {
  QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
  // The process locale the toolkit set from the environment, which
  // formatted output of the C library follows.
  QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
}

void LocaleTest::fitTextsAgreeToTheCharacter() {
  Session& session = program().GetSession();
  session.Paste("-2\t5.1\n-1\t1.9\n0\t1.1\n1\t2.1\n2\t4.9\n3\t9.7\n", 1, 0);
  session.SetText(PanelControl::SpinEdit2, "5");
  session.SetCheck(PanelControl::CheckBox3, true);
  QTemporaryDir dir;
  const QString lesson = dir.filePath(QStringLiteral("lekce.json"));
  QVERIFY(SaveLesson(Files(), lesson));
  Companions().ShowResultWindow();
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);

  const QString exported = ExportOutput(lesson, dir.filePath(QStringLiteral("obrazek.png")));
  QVERIFY(exported.endsWith(u'\n'));
  const QString words = exported.chopped(1);
  QCOMPARE(words, QString::fromStdString(session.FitSummary()));
  QVERIFY2(words.contains(QStringLiteral("(interpolace)")), qPrintable(words));

  const QString tip = Panel().CheckBox3->toolTip();
  QCOMPARE(tip, QString::fromStdString(help::FitToolTip("CheckBox3", words.toStdString())));
  QCOMPARE(Numbers(tip.mid(tip.indexOf(QStringLiteral("P(x)")))).join(u' '), Numbers(words).join(u' '));

  const QString shown = Companions().ResultWindow()->ResultText->toPlainText();
  const QStringList numbers = Numbers(words);
  QVERIFY(numbers.size() > 10);
  for (const QString& number : numbers) {
    QVERIFY2(!number.contains(u','), qPrintable(number));
    // The window's tables write a decimal comma, the polynomial a point.
    QVERIFY2(shown.contains(number) || shown.contains(QString(number).replace(u'.', u',')),
             qPrintable(number + " is not in the window"));
  }

  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(Companions().ResultWindow()->ButtonCopy, Qt::LeftButton);
  // Copied once the exact solution is made.
  QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::clipboard()->text().isEmpty(), 60000);
  const QString copied = QGuiApplication::clipboard()->text();
  QVERIFY2(copied.contains(QStringLiteral("\nSoučet čtverců odchylek\t")), qPrintable(copied));
  const QString sum = words.section(QStringLiteral("Součet čtverců odchylek: "), 1).section(u'\n', 0, 0);
  QVERIFY2(copied.contains(QString(sum).replace(u'.', u',')), qPrintable(sum));
  // The polynomial is a formula: its points stay.
  QVERIFY(copied.contains(words.section(u'\n', 0, 0)));
}

}  // namespace aprox::test

QTEST_MAIN(aprox::test::LocaleTest)
#include "locale_test.moc"
