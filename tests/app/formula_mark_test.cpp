// The formula in f(x) checked while it is typed: after a pause a refused
// formula shows in red with where it goes wrong in its tooltip and
// accessible description; a formula the engine takes shows no mark; and
// "Konstrukce" shows the same boxes as ever.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "formula/diagnose.h"
#include "formula_mark.h"
#include "help/formula_note.h"
#include "lesson_files.h"
#include "number_marks.h"
#include "program_fixture.h"

namespace aprox::test {

namespace {

// Long enough for the pause to run out, with room for a slow machine.
constexpr int kAfterPauseMs = kFormulaCheckPauseMs + 400;

// Types text over the edit's whole text, as a user does: select all, delete, type.
void TypeOver(QLineEdit* edit, const QString& text) {
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

bool Marked(QLineEdit* edit) { return edit->palette().color(QPalette::Text) == NotANumberColor(); }

// The tooltip shown on hovering over the widget, as the user reads it: the
// tooltip label's text, taken as rich text where the label takes it so.
QString HoveredToolTip(QWidget* widget) {
  const QPoint at(5, 5);
  QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &hover);
  const QLabel* tip = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QStringLiteral("qtooltip_label") && window->isVisible())
      tip = qobject_cast<QLabel*>(window);
  }
  if (!tip) return QStringLiteral("(no tooltip)");
  const QString text = tip->text();
  QToolTip::hideText();
  if (!Qt::mightBeRichText(text)) return text;
  QTextDocument document;
  document.setHtml(text);
  return document.toPlainText();
}

}  // namespace

class FormulaMarkTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void typedFormulaIsCheckedAfterAPause_data();
  void typedFormulaIsCheckedAfterAPause();
  void noCheckWhileAKeyIsHeld();
  void checkedWhenShiftIsLetGoBeforeTheKey();
  void aFormulaFromALessonIsShownAsPlainText_data();
  void aFormulaFromALessonIsShownAsPlainText();
  void konstrukceShowsTheBoxAsBefore_data();
  void konstrukceShowsTheBoxAsBefore();
};

void FormulaMarkTest::typedFormulaIsCheckedAfterAPause_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("note");
  QTest::newRow("tg") << "tg(x)"
                      << "Chyba na znaku 1: „tg“ program nezná, tangens se píše tan. Zkuste „tan(x)“.";
  QTest::newRow("superscript") << "x²"
                               << "Chyba na znaku 2: mocnina se píše znakem ^. Zkuste „x^2“.";
  QTest::newRow("missing operator") << "2x+1"
                                    << "Chyba na znaku 2: chybí znaménko operace, například * pro násobení. "
                                       "Zkuste „2*x+1“.";
  QTest::newRow("trailing operator") << "x+"
                                     << "Chyba na znaku 2: za znaménkem „+“ chybí číslo nebo proměnná.";
  QTest::newRow("empty") << ""
                         << "Chyba na znaku 1: vzorec je prázdný.";
  QTest::newRow("sine") << "sin(x)^2" << QString();
  QTest::newRow("default") << "1.00*x^2-0.02*x+1.00" << QString();
}

void FormulaMarkTest::typedFormulaIsCheckedAfterAPause() {
  QFETCH(QString, text);
  QFETCH(QString, note);
  QLineEdit* edit = Panel().Edit1;
  const QString description = edit->accessibleDescription();
  const QString toolTip = edit->toolTip();
  QVERIFY(!Marked(edit));
  QCOMPARE(note, QString::fromStdString(FormulaNote(text.toStdString())));

  TypeOver(edit, text);
  QCOMPARE(edit->text(), text);
  QVERIFY(!Marked(edit));  // not while typing
  if (note.isEmpty()) {
    QTest::qWait(kAfterPauseMs);
  } else {
    QTRY_VERIFY_WITH_TIMEOUT(Marked(edit), kAfterPauseMs);
  }
  const QString marked = note.isEmpty() ? QString() : note + u'\n';
  QCOMPARE(Marked(edit), !note.isEmpty());
  QCOMPARE(MarkPixels(edit->grab().toImage()) > 0, !note.isEmpty() && !text.isEmpty());
  QCOMPARE(edit->toolTip(), marked + toolTip);
  QCOMPARE(AccessibleDescription(edit), marked + description);

  // A formula the engine takes: the ordinary look and help come back.
  TypeOver(edit, QStringLiteral("sqrt(abs(x))"));
  QTRY_VERIFY_WITH_TIMEOUT(!Marked(edit), kAfterPauseMs);
  QCOMPARE(MarkPixels(edit->grab().toImage()), 0);
  QCOMPARE(edit->toolTip(), toolTip);
  QCOMPARE(AccessibleDescription(edit), description);
}

void FormulaMarkTest::noCheckWhileAKeyIsHeld() {
  QLineEdit* edit = Panel().Edit1;
  TypeOver(edit, QStringLiteral("2"));
  QTest::qWait(kAfterPauseMs);
  QVERIFY(!Marked(edit));
  // "x" held down: the first press and then the auto-repeat, longer than the pause.
  QTest::keyPress(edit, Qt::Key_X);
  for (int i = 0; i < 6; ++i) {
    QTest::qWait(kFormulaCheckPauseMs / 2);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), true);
    QApplication::sendEvent(edit, &release);
    QApplication::sendEvent(edit, &press);
  }
  QTest::qWait(kAfterPauseMs);
  QCOMPARE(edit->text(), QStringLiteral("2xxxxxxx"));
  QVERIFY(!Marked(edit));
  QTest::keyRelease(edit, Qt::Key_X);
  QVERIFY(!Marked(edit));
  QTRY_VERIFY_WITH_TIMEOUT(Marked(edit), kAfterPauseMs);
}

// Shift pressed, 0 pressed (")"), Shift let go, 0 let go (now "0"): the
// release of the key ends the hold whatever it reads as.
void FormulaMarkTest::checkedWhenShiftIsLetGoBeforeTheKey() {
  QLineEdit* edit = Panel().Edit1;
  const QString toolTip = edit->toolTip();
  TypeOver(edit, QStringLiteral("sin(x"));
  QTRY_VERIFY_WITH_TIMEOUT(Marked(edit), kAfterPauseMs);
  QTest::keyPress(edit, Qt::Key_Shift);
  QTest::keyPress(edit, Qt::Key_ParenRight, Qt::ShiftModifier);
  QTest::keyRelease(edit, Qt::Key_Shift, Qt::ShiftModifier);
  QTest::keyRelease(edit, Qt::Key_0);
  QCOMPARE(edit->text(), QStringLiteral("sin(x)"));
  QTRY_VERIFY_WITH_TIMEOUT(!Marked(edit), kAfterPauseMs);
  QCOMPARE(edit->toolTip(), toolTip);
}

// A formula is quoted in the tooltip as plain text, whatever it holds, and
// its control characters escaped as in every message.
void FormulaMarkTest::aFormulaFromALessonIsShownAsPlainText_data() {
  QTest::addColumn<QString>("formula");
  QTest::addColumn<QString>("note");
  QTest::newRow("markup") << "tg(x)<h1><font color=red>PODVRH</font></h1><img src=i.png>"
                          << "Chyba na znaku 1: „tg“ program nezná, tangens se píše tan. "
                             "Zkuste „tan(x)<h1><font color=red>PODVRH</font></h1><img src=i.png>“.";
  // Cut inside a tag, which would take in the help after it.
  QTest::newRow("markup cut") << "tg(x)<h1>A<b title=x" + QString("+x").repeated(30)
                              << "Chyba na znaku 1: „tg“ program nezná, tangens se píše tan. "
                                 "Zkuste „tan(x)<h1>A<b title=x+x…“.";
  QTest::newRow("entity") << "tg(x)&lt;1"
                          << "Chyba na znaku 1: „tg“ program nezná, tangens se píše tan. Zkuste „tan(x)&lt;1“.";
  QTest::newRow("bidirectional override")
      << QString::fromUtf8("x+\u202E1") << QString::fromUtf8("Chyba na znaku 3: nedovolený znak „\\u{202E}“.");
}

void FormulaMarkTest::aFormulaFromALessonIsShownAsPlainText() {
  QFETCH(QString, formula);
  QFETCH(QString, note);
  QLineEdit* edit = Panel().Edit1;
  const QString description = edit->accessibleDescription();
  const QString toolTip = edit->toolTip();
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("lekce.json")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(QJsonDocument(QJsonObject{{QStringLiteral("formula"), formula}}).toJson());
  file.close();
  {
    BoxCatcher boxes;  // Konstrukce refuses the formula
    QVERIFY(OpenFile(Files(), file.fileName()));
  }
  QCOMPARE(edit->text(), formula);
  QTRY_VERIFY_WITH_TIMEOUT(Marked(edit), kAfterPauseMs);
  // A tooltip shown as marked-up text gives its non-breaking spaces back as
  // plain ones.
  const auto spaced = [](QString text) { return text.replace(QChar(0xA0), u' '); };
  QCOMPARE(spaced(HoveredToolTip(edit)), spaced(note + u'\n' + toolTip));
  QCOMPARE(AccessibleDescription(edit), note + u'\n' + description);
}

void FormulaMarkTest::konstrukceShowsTheBoxAsBefore_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("box");
  QTest::newRow("unknown name") << "tg(x)"
                                << "Chybny vyraz";
  QTest::newRow("wrong order") << ")x("
                               << "Chybny vyraz";
  QTest::newRow("two points") << "1..2*x"
                              << "Chybne cislo";
  QTest::newRow("missing operator") << "2x"
                                    << "Chybný výraz";
}

void FormulaMarkTest::konstrukceShowsTheBoxAsBefore() {
  QFETCH(QString, text);
  QFETCH(QString, box);
  TypeOver(Panel().Edit1, text);
  QTRY_VERIFY_WITH_TIMEOUT(Marked(Panel().Edit1), kAfterPauseMs);
  BoxCatcher boxes;
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QCOMPARE(boxes.Seen().size(), std::size_t{1});
  QCOMPARE(boxes.Seen().front().text, box);
  QCOMPARE(boxes.Seen().front().title, QStringLiteral("Aproximace"));
  QVERIFY(Marked(Panel().Edit1));
}

}  // namespace aprox::test

QTEST_MAIN(aprox::test::FormulaMarkTest)
#include "formula_mark_test.moc"
