// The window "Výsledek aproximace" and the help, driven like a user: F2 and
// a double click on the blue swatch open the result, a press brings it up
// to date, "Kopírovat", "Kreslit odchylky" and "Použít jako f(x)" do what
// they say, F1 opens the help. The exact solution comes from a thread of
// its own, so a check of its figures waits for them to be shown.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include "colour_shape.h"
#include "commands/commands.h"
#include "commands/fit_result.h"
#include "companion_windows.h"
#include "formula/formula.h"
#include "help/help_document.h"
#include "help_window.h"
#include "program_fixture.h"
#include "result_window.h"
#include "spin_edit.h"
#include "string_grid.h"

namespace aprox::test {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A text as the window's plain text gives it: a no-break space as a space.
QString AsShown(std::string_view text) { return Q(text).replace(QChar(0xA0), u' '); }

}  // namespace

class ResultWindowTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void f2OpensIt_data();
  void f2OpensIt();
  void f2InThePointTableEditsTheCell();
  void doubleClickOnTheBlueSwatchOpensIt();
  void tableMenuOpensIt();
  void closingHidesIt();
  void aPressBringsItUpToDate();
  void theExactSolutionNeverHoldsTheWindow();
  void copyFillsTheClipboard();
  void residualSwitchChangesTheNextPicture();
  void exactSwitchChangesTheNextPicture();
  void precisionChangesWhatIsShownAndCopied();
  void choosingADegreePressesKonstrukce();
  void useAsFunctionFillsTheFormulaAndTheDomain();
  void everyXEqualHasNoRSquaredAnywhere();
  void numbersNeverBreakAcrossLines();
  void f1OpensTheHelp_data();
  void f1OpensTheHelp();
  void helpExamplesAreFormulasTheEngineReads();
  void accessibleNames();

 private:
  TResultWindow* Result() { return Companions().ResultWindow(); }
  QString Shown() { return Result()->ResultText->toPlainText(); }

  // Ticks the least-squares layer and presses "Konstrukce".
  void PressWithFit() {
    Panel().CheckBox3->setChecked(true);
    Press();
  }
  void Press() {
    BoxCatcher boxes;
    QTest::mouseClick(Panel().Button3, Qt::LeftButton);
    QVERIFY(boxes.Seen().empty());
  }
  void OpenByF2() {
    Panel().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Panel()));
    QTest::keyClick(&Panel(), Qt::Key_F2);
    QVERIFY(Result() && Result()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(Result()));
  }
  // The exact solution's figures are shown in place of the note.
  void WaitForFigures() {
    QTRY_VERIFY2_WITH_TIMEOUT(!Shown().contains(Q(kExactPending)), qPrintable(Shown()), kFiguresTimeout);
  }
  static constexpr int kFiguresTimeout = 60000;
};

void ResultWindowTest::f2OpensIt_data() {
  QTest::addColumn<bool>("fromPlot");
  QTest::newRow("control panel") << false;
  QTest::newRow("plot window") << true;
}

// Not shown at start; F2 opens it beside the plot where the screen has room,
// and before any fit it says how to get one.
void ResultWindowTest::f2OpensIt() {
  QFETCH(bool, fromPlot);
  QVERIFY(!Result());
  QWidget* window = fromPlot ? static_cast<QWidget*>(&Plot()) : static_cast<QWidget*>(&Panel());
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_F2);
  QVERIFY(Result());
  QVERIFY(Result()->isVisible());
  QVERIFY(Result()->isWindow());
  QCOMPARE(Result()->windowTitle(), QStringLiteral("Výsledek aproximace"));
  QCOMPARE(Shown().trimmed(), AsShown(kNoFitYet));
  QVERIFY(!Result()->ButtonUse->isEnabled());
  QVERIFY(!Result()->CheckResiduals->isChecked());
  const QRect plot = Plot().frameGeometry();
  const QRect room = Plot().screen()->availableGeometry();
  if (plot.right() + Result()->frameGeometry().width() + 8 <= room.right()) {
    QVERIFY(Result()->frameGeometry().left() > plot.right());
  }
  QVERIFY(room.contains(Result()->frameGeometry().topLeft()));
}

// In the point table F2 stays the key that opens the cell editor.
void ResultWindowTest::f2InThePointTableEditsTheCell() {
  TStringGrid* grid = Panel().StringGrid1;
  // Made current by a click from the other row: right after a click on the
  // current cell no key opens the editor.
  for (int row : {1, 0}) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 2)).center());
  }
  QTest::keyClick(grid, Qt::Key_F2);
  QVERIFY2(qobject_cast<QLineEdit*>(QApplication::focusWidget()),
           qPrintable(QApplication::focusWidget()->objectName()));
  QVERIFY(!Result());
}

void ResultWindowTest::doubleClickOnTheBlueSwatchOpensIt() {
  QTest::mouseDClick(Panel().Shape3, Qt::LeftButton);
  QVERIFY(Result() && Result()->isVisible());
}

void ResultWindowTest::tableMenuOpensIt() {
  auto* entry = Panel().StringGrid1->findChild<QAction*>(QStringLiteral("ShowResult"));
  QVERIFY(entry);
  QVERIFY(Panel().StringGrid1->actions().contains(entry));
  entry->trigger();
  QVERIFY(Result() && Result()->isVisible());
}

void ResultWindowTest::closingHidesIt() {
  OpenByF2();
  TResultWindow* window = Result();
  window->CheckResiduals->setChecked(true);
  QVERIFY(window->close());
  QVERIFY(!window->isVisible());
  QVERIFY(Plot().isVisible());
  OpenByF2();
  QCOMPARE(Result(), window);
  QVERIFY(window->CheckResiduals->isChecked());
}

// Every press that draws the fit shows it; a press without it keeps the
// last one with a line on top.
void ResultWindowTest::aPressBringsItUpToDate() {
  OpenByF2();
  PressWithFit();
  QVERIFY2(Shown().startsWith(QStringLiteral("P(x) = ")), qPrintable(Shown()));
  QVERIFY(Shown().contains(QStringLiteral("Počet bodů: 5, stupeň polynomu: 2")));
  QVERIFY(Shown().contains(QStringLiteral("Součet čtverců odchylek")));
  QVERIFY(Result()->ButtonUse->isEnabled());

  SetSpinEdit(Panel().SpinEdit2, QStringLiteral("4"));
  Press();
  QVERIFY(Shown().contains(QStringLiteral("Počet bodů: 5, stupeň polynomu: 4")));
  QVERIFY(Shown().contains(QStringLiteral("(interpolace)")));

  const QString polynomial = Shown().section(u'\n', 0, 0);
  Panel().CheckBox3->setChecked(false);
  Press();
  QVERIFY(Shown().startsWith(AsShown(kFitOfEarlierPress)));
  QVERIFY(Shown().contains(polynomial));
}

// The exact report is made on a thread of its own, once for each lesson: F2
// shows the window at once with a note in the exact solution's place, then
// the figures; a press with the window open shows its fit at once, with the
// note again. "Kopírovat" meanwhile copies the text with the figures once
// they are there.
void ResultWindowTest::theExactSolutionNeverHoldsTheWindow() {
  PressWithFit();
  Panel().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Panel()));
  QTest::keyClick(&Panel(), Qt::Key_F2);
  QVERIFY(Result() && Result()->isVisible());
  QVERIFY2(Shown().contains(Q(kExactPending)), qPrintable(Shown()));
  QVERIFY(Shown().contains(QStringLiteral("Počet bodů: 5, stupeň polynomu: 2")));
  QVERIFY(!Shown().contains(Q(kDegreesTitle)));
  WaitForFigures();
  QVERIFY(Shown().contains(Q(kDegreesTitle)));

  SetSpinEdit(Panel().SpinEdit2, QStringLiteral("3"));
  QApplication::clipboard()->clear();
  Press();
  QVERIFY(Shown().contains(QStringLiteral("Počet bodů: 5, stupeň polynomu: 3")));
  QVERIFY2(Shown().contains(Q(kExactPending)), qPrintable(Shown()));
  QTest::mouseClick(Result()->ButtonCopy, Qt::LeftButton);
  QVERIFY(QApplication::clipboard()->text().isEmpty());
  QTRY_VERIFY_WITH_TIMEOUT(!QApplication::clipboard()->text().isEmpty(), kFiguresTimeout);
  QVERIFY(!Shown().contains(Q(kExactPending)));
  QCOMPARE(QApplication::clipboard()->text(), Result()->PlainText());
  QVERIFY(QApplication::clipboard()->text().contains(Q(kDegreesTitle)));
  // Every report was made off the window's thread, and the copy is byte for
  // byte the text of the report made at once.
  const Session& session = program().GetSession();
  QCOMPARE(session.ExactReportsMade(), 0);
  QCOMPARE(QApplication::clipboard()->text().toStdString(),
           session.ResultText(QLocale().decimalPoint().toStdString(), 0, exact::MakeExactReport(*session.ExactJob())));
}

void ResultWindowTest::copyFillsTheClipboard() {
  PressWithFit();
  OpenByF2();
  QApplication::clipboard()->clear();
  QTest::mouseClick(Result()->ButtonCopy, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!QApplication::clipboard()->text().isEmpty(), kFiguresTimeout);
  const QString copied = QApplication::clipboard()->text();
  QCOMPARE(copied, Result()->PlainText());
  QVERIFY(copied.startsWith(QStringLiteral("P(x) = ")));
  // The point table: a header and five rows of six tab-separated cells.
  const QStringList lines = copied.split(u'\n');
  const qsizetype header = lines.indexOf(QStringLiteral("i\tx(i)\ty(i)\tP(x(i))\ty(i) − P(x(i))\t(y(i) − P(x(i)))²"));
  QVERIFY(header > 0);
  for (qsizetype k = 1; k <= 5; ++k) {
    const QStringList cells = lines[header + k].split(u'\t');
    QCOMPARE(cells.size(), 6);
    QCOMPARE(cells[0], QString::number(k));
  }
  QVERIFY(lines[header + 1].startsWith(QStringLiteral("1\t-2\t5.1\t")));
  // Whatever the window shows is in the copy. The window's tables write a
  // decimal comma, the copy the locale's separator; the window's plain text
  // has a space for a no-break space.
  const QString plain = QString(copied).replace(QChar(0xA0), u' ');
  for (const QString& line : Shown().split(u'\n', Qt::SkipEmptyParts)) {
    const QString start = line.simplified().section(u' ', 0, 2);
    QVERIFY2(plain.contains(start) || QString(plain).replace(u'.', u',').contains(start), qPrintable(line));
  }
}

void ResultWindowTest::residualSwitchChangesTheNextPicture() {
  Panel().CheckBox3->setChecked(true);
  OpenByF2();
  QTest::mouseClick(Result()->CheckResiduals, Qt::LeftButton);
  QVERIFY(Result()->CheckResiduals->isChecked());
  QCOMPARE(CountColor(State().Image, kResidualColor), 0);  // only from the next press on
  Press();
  QVERIFY(CountColor(State().Image, kResidualColor) > 0);
  QVERIFY(ShowsSurface(*Plot().Image1, State().Image));

  // The switch holds while the window is closed.
  Result()->close();
  Press();
  QVERIFY(CountColor(State().Image, kResidualColor) > 0);

  OpenByF2();
  QTest::mouseClick(Result()->CheckResiduals, Qt::LeftButton);
  QVERIFY(!Result()->CheckResiduals->isChecked());
  Press();
  QCOMPARE(CountColor(State().Image, kResidualColor), 0);
}

// Off at every start, so the picture is the one without it; on, the exact
// polynomial is drawn from the next press on.
void ResultWindowTest::exactSwitchChangesTheNextPicture() {
  PressWithFit();
  OpenByF2();
  QVERIFY(!Result()->CheckExact->isChecked());
  QCOMPARE(CountColor(State().Image, kExactColor), 0);
  QTest::mouseClick(Result()->CheckExact, Qt::LeftButton);
  QVERIFY(Result()->CheckExact->isChecked());
  QCOMPARE(CountColor(State().Image, kExactColor), 0);
  Press();
  QVERIFY(CountColor(State().Image, kExactColor) > 0);
  QVERIFY(ShowsSurface(*Plot().Image1, State().Image));
  QTest::mouseClick(Result()->CheckExact, Qt::LeftButton);
  Press();
  QCOMPARE(CountColor(State().Image, kExactColor), 0);
}

// Four significant digits: the window and the copy show the same rounded
// numbers; the exact solution and the table of degrees are there.
void ResultWindowTest::precisionChangesWhatIsShownAndCopied() {
  PressWithFit();
  OpenByF2();
  WaitForFigures();
  QCOMPARE(Result()->DigitChoice->currentText(), QString::fromUtf8("všechny číslice"));
  QVERIFY(Shown().contains(QString::fromUtf8("Přesné řešení")));
  QVERIFY(Shown().contains(QString::fromUtf8("doporučený stupeň")));
  Result()->DigitChoice->setFocus();
  QTest::keyClick(Result()->DigitChoice, Qt::Key_Home);
  QCOMPARE(Result()->DigitChoice->currentData().toInt(), 4);
  const QString coefficient = QString::fromStdString(program().GetSession().ResultSheet().coefficients.rows[0][1]);
  QVERIFY2(coefficient.size() > 8, qPrintable(coefficient));  // the start-up fit's, at full precision
  QVERIFY(!Shown().contains(coefficient));
  QVERIFY(
      Shown().contains(QString::fromStdString(program().GetSession().ResultSheet().coefficients.rows[0][1]).left(3)));
  QApplication::clipboard()->clear();
  QTest::mouseClick(Result()->ButtonCopy, Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!QApplication::clipboard()->text().isEmpty(), kFiguresTimeout);
  QCOMPARE(QApplication::clipboard()->text(), Result()->PlainText());
  QCOMPARE(Result()->PlainText(),
           QString::fromStdString(program().GetSession().ResultText(QLocale().decimalPoint().toStdString(), 4)));
}

// A degree in the table of degrees is a link: Tab reaches it, Enter sets
// the degree and presses "Konstrukce".
void ResultWindowTest::choosingADegreePressesKonstrukce() {
  PressWithFit();
  OpenByF2();
  WaitForFigures();
  Result()->ResultText->setFocus();
  QTest::keyClick(Result()->ResultText, Qt::Key_Tab);
  BoxCatcher boxes;
  QTest::keyClick(Result()->ResultText, Qt::Key_Return);
  QVERIFY(boxes.Seen().empty());
  QCOMPARE(Panel().SpinEdit2->text(), QStringLiteral("1"));
  QCOMPARE(program().GetSession().ExactResult()->degree, 1);
  QVERIFY(Shown().contains(QString::fromUtf8("stupeň polynomu: 1")));
}

// The fit goes into f(x) over the graph window's x range and "zadanou
// funkci" is ticked; drawn with a new press, the red curve covers the blue
// one it came from.
void ResultWindowTest::useAsFunctionFillsTheFormulaAndTheDomain() {
  SetEdit(Panel().EditX1, QStringLiteral("-2.5"));
  Panel().CheckBox2->setChecked(false);
  PressWithFit();
  OpenByF2();
  QTest::mouseClick(Result()->ButtonUse, Qt::LeftButton);
  QCOMPARE(Panel().EditDX1->text(), QStringLiteral("-2.5"));
  QCOMPARE(Panel().EditDX2->text(), QStringLiteral("3"));
  const std::string formula = Panel().Edit1->text().toStdString();
  FormulaVars vars;
  for (double x : {-2.0, -1.0, 0.0, 1.0, 2.0}) {
    vars.VarX = x;
    std::string error;
    const double value = EvaluateFormula(formula, error, vars);
    QCOMPARE(Q(error), QString());
    // P(x) of the sample table: 69/70 x^2 - x/50 + 367/350.
    QVERIFY2(std::abs(value - (69.0 / 70 * x * x - x / 50 + 367.0 / 350)) < 1e-14, formula.c_str());
  }
  // "zadanou funkci" is ticked, so the next press draws the kept curve.
  QVERIFY(Panel().CheckBox2->isChecked());
  Press();
  QCOMPARE(CountColor(State().Image, kFitColor), 0);
  QVERIFY(CountColor(State().Image, kFunctionColor) > 100);
}

// Every x of the table equal: the line is not determined, and neither the
// tooltip of "m. nejmenších čtverců" nor the window gives an R².
void ResultWindowTest::everyXEqualHasNoRSquaredAnywhere() {
  for (int column = 1; column <= 5; ++column) Panel().StringGrid1->SetCells(column, 0, QStringLiteral("1"));
  Panel().SpinEdit2->SetValue(1);
  PressWithFit();
  const QString toolTip = Panel().CheckBox3->toolTip();
  QVERIFY2(toolTip.contains(QString::fromUtf8("\nKoeficient determinace R² nelze určit.\n")), qPrintable(toolTip));
  QVERIFY2(!toolTip.contains(QString::fromUtf8("R² =")), qPrintable(toolTip));
  OpenByF2();
  QVERIFY2(Result()->PlainText().contains(QString::fromUtf8("\nKoeficient determinace R²\tnelze určit\n")),
           qPrintable(Result()->PlainText()));
  QVERIFY2(Shown().contains(QString::fromUtf8("nelze určit")), qPrintable(Shown()));
}

// However narrow the window, a number of the sheet stands on one line: a
// table grows wider than the view rather than split a number in its cell.
void ResultWindowTest::numbersNeverBreakAcrossLines() {
  Panel().StringGrid1->SetCells(1, 0, QStringLiteral("-1.4758546782052117e-06"));
  PressWithFit();
  OpenByF2();
  WaitForFigures();
  Result()->resize(Result()->minimumSizeHint().width(), Result()->height());
  QTest::qWait(50);
  QTextDocument* document = Result()->ResultText->document();
  document->documentLayout()->documentSize();  // laid out to the end
  static const QRegularExpression kNumber(QStringLiteral("[-−]?\\d+([.,]\\d+)?([eE][-+]?\\d+)?"));
  int numbers = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    // A cell's text stays on one line: its column is never squeezed to a
    // letter a line by the numbers beside it.
    if (QTextCursor(block).currentTable()) QVERIFY2(layout->lineCount() <= 1, qPrintable(block.text()));
    for (auto match = kNumber.globalMatch(block.text()); match.hasNext();) {
      const QRegularExpressionMatch number = match.next();
      ++numbers;
      for (int line = 1; line < layout->lineCount(); ++line) {
        const int start = layout->lineAt(line).textStart();
        QVERIFY2(start <= number.capturedStart() || start >= number.capturedEnd(), qPrintable(number.captured()));
      }
    }
  }
  QVERIFY(numbers > 20);
  QVERIFY(Shown().contains(QStringLiteral("\n-1,4758546782052118e-06\n")));
}

void ResultWindowTest::f1OpensTheHelp_data() {
  QTest::addColumn<int>("window");
  QTest::newRow("control panel") << 0;
  QTest::newRow("plot window") << 1;
  QTest::newRow("result window") << 2;
}

// The help tells every key and every message.
void ResultWindowTest::f1OpensTheHelp() {
  QFETCH(int, window);
  if (window == 2) OpenByF2();
  QWidget* from = window == 0   ? static_cast<QWidget*>(&Panel())
                  : window == 1 ? static_cast<QWidget*>(&Plot())
                                : static_cast<QWidget*>(Result());
  from->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(from));
  QTest::keyClick(from, Qt::Key_F1);
  THelpWindow* help = Companions().HelpWindow();
  QVERIFY(help && help->isVisible());
  QCOMPARE(help->windowTitle(), QStringLiteral("Nápověda"));
  const QString text = help->HelpText->toPlainText();
  for (const help::KeyHelp& key : help::kDesktopKeys) QVERIFY2(text.contains(QString::fromUtf8(key.keys)), key.keys);
  QVERIFY(text.contains(Q(kTooFewPoints)));
  QVERIFY(text.contains(Q(kBadExpression)));
  QVERIFY(text.contains(Q(kBadNumber)));
  for (std::string_view message : kEvaluationErrorTexts) QVERIFY(text.contains(Q(message)));
  QVERIFY(text.contains(QStringLiteral("Floating point overflow.")));
  for (const UsualMistake& mistake : kUsualMistakes) {
    QVERIFY(text.contains(Q(mistake.wrong) + QStringLiteral(" → ") + Q(mistake.right)));
  }
  // The same text as the tooltips; the plain text of a document has its
  // non-breaking spaces as spaces.
  const auto plain = [](QString tip) { return tip.replace(QChar(0xA0), u' '); };
  QVERIFY(text.contains(plain(Panel().Button3->toolTip())));
  QVERIFY(text.contains(plain(Panel().Shape3->toolTip())));
  QVERIFY(help->HelpText->textInteractionFlags() & Qt::TextSelectableByMouse);
}

void ResultWindowTest::helpExamplesAreFormulasTheEngineReads() {
  FormulaVars vars;
  vars.VarX = 1.5;
  for (const help::FormulaExample& example : help::kFormulaExamples) {
    std::string error;
    EvaluateFormula(example.formula, error, vars);
    QVERIFY2(error.empty(), example.formula);
  }
}

void ResultWindowTest::accessibleNames() {
  OpenByF2();
  QTest::keyClick(Result(), Qt::Key_F1);
  const auto check = [](QWidget* window, const help::ControlHelp& windowHelp, auto controls) {
    QCOMPARE(window->accessibleName(), QString::fromUtf8(windowHelp.accessibleName));
    for (const help::ControlHelp& entry : controls) {
      QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(entry.name));
      QVERIFY2(widget, entry.name);
      QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
      QVERIFY(access);
      QVERIFY(!access->text(QAccessible::Name).trimmed().isEmpty());
      const QString description = access->text(QAccessible::Description);
      static const QRegularExpression kCzechLetters(QStringLiteral("[áčďéěíňóřšťúůýž]"));
      QVERIFY2(description.contains(kCzechLetters) && description.contains(u'.'), qPrintable(description));
    }
  };
  check(Result(), help::kResultWindowHelp, help::kResultHelp);
  check(Companions().HelpWindow(), help::kHelpWindowHelp, help::kHelpHelp);
  // Every control of the result window that takes the focus is described.
  for (QWidget* control : Result()->findChildren<QWidget*>()) {
    if (control->focusPolicy() == Qt::NoFocus || control->objectName().startsWith(QStringLiteral("qt_"))) continue;
    if (control->parentWidget() != Result()) continue;
    QVERIFY2(!control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
  }
}

}  // namespace aprox::test

QTEST_MAIN(aprox::test::ResultWindowTest)
#include "result_window_test.moc"
