// Numbers typed into the panel: a decimal comma reads like a decimal point,
// and a cell or number edit whose text is not wholly a number, or a point's
// cell left empty, is shown in red and says why, while "Konstrukce" reads it
// as before, without a word.
#include <QAccessible>
#include <QApplication>
#include <QBrush>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <iterator>

#include "base/number_note.h"
#include "commands/commands.h"
#include "control_panel.h"
#include "formula/diagnose.h"
#include "formula_mark.h"
#include "lesson_files.h"
#include "number_marks.h"
#include "program_fixture.h"
#include "spin_edit.h"
#include "string_grid.h"

namespace aprox::test {

namespace {

// The edits read as numbers, by pairs of a lower and an upper end; Edit1,
// the formula, is not one of them.
const char* const kNumberEdits[] = {"EditDX1", "EditDX2", "EditX1", "EditX2", "EditY1", "EditY2"};

void TypeOver(QLineEdit* edit, const QString& text) {
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

// Types text over a cell and leaves it with Tab. The cell is made current by
// a click from the other row: a click on the current cell would open its
// editor only after a delay.
void TypeIntoCell(TStringGrid* grid, int column, int row, const QString& text) {
  const auto click = [grid](int atColumn, int atRow) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(atRow, atColumn)).center());
  };
  click(column, 1 - row);
  click(column, row);
  for (const QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

QString CellDescription(TStringGrid* grid, int column, int row) {
  QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(grid)->tableInterface()->cellAt(row, column);
  return cell ? cell->text(QAccessible::Description) : QStringLiteral("no cell");
}

bool SameSurface(const Surface& a, const Surface& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::memcmp(a.Bits(), b.Bits(), static_cast<std::size_t>(a.BytesPerLine()) * a.Height()) == 0;
}

const QString kNoteStart = QStringLiteral("Toto není číslo: Konstrukce z\u00A0něj přečte ");

const QString kEmptyCellNote = QStringLiteral("Prázdná buňka: Konstrukce z\u00A0ní přečte 0.");

const QString kOverflow = QString::fromUtf8(kOverflowNote.data(), static_cast<qsizetype>(kOverflowNote.size()));

// Texts and their notes; an empty edit is not marked, an empty cell is.
void AddTextRows(bool cells) {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("note");
  const auto onlyPart = [](const char* read) { return kNoteStart + QStringLiteral("jen „%1“.").arg(read); };
  QTest::newRow("trailing letters") << "12abc" << onlyPart("12");
  QTest::newRow("second point") << "1.2.3" << onlyPart("1.2");
  QTest::newRow("second comma") << "3,5,1" << onlyPart("3,5");
  QTest::newRow("exponent without digits") << "1e" << onlyPart("1");
  QTest::newRow("space inside") << "1 000" << onlyPart("1");
  QTest::newRow("lone minus") << "-" << kNoteStart + QStringLiteral("0.");
  QTest::newRow("letters") << "abc" << kNoteStart + QStringLiteral("0.");
  QTest::newRow("decimal comma") << "1,5" << QString();
  QTest::newRow("negative decimal comma") << "-0,25" << QString();
  QTest::newRow("exponent") << "2.5E-2" << QString();
  QTest::newRow("spaces around") << " 7 " << QString();
  QTest::newRow("empty") << "" << (cells ? kEmptyCellNote : QString());
  QTest::newRow("spaces only") << "  " << (cells ? kEmptyCellNote : QString());
  QTest::newRow("beyond the range") << "-1e400" << kOverflow;
}

}  // namespace

class TypedNumbersTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void editShowsTextsThatAreNotNumbers_data();
  void editShowsTextsThatAreNotNumbers();
  void formulaAndSpinEditsAreNotMarked();
  void cellShowsTextsThatAreNotNumbers_data();
  void cellShowsTextsThatAreNotNumbers();
  void emptyCellsAreMarkedLabelsAreNot();
  void endsOutOfOrderAreMarkedBoth();
  void aLessonsNumbersShowFromTheirBeginning();
  void konstrukceReadsTheTypedTexts_data();
  void konstrukceReadsTheTypedTexts();
};

void TypedNumbersTest::editShowsTextsThatAreNotNumbers_data() { AddTextRows(false); }

void TypedNumbersTest::editShowsTextsThatAreNotNumbers() {
  QFETCH(QString, text);
  QFETCH(QString, note);
  for (std::size_t i = 0; i < std::size(kNumberEdits); ++i) {
    auto* edit = Panel().findChild<QLineEdit*>(kNumberEdits[i]);
    QVERIFY(edit);
    // The other end of the pair far off, so that the two stay in order.
    TypeOver(Panel().findChild<QLineEdit*>(kNumberEdits[i ^ 1]), i % 2 ? "-1e300" : "1e300");
    const QString description = edit->accessibleDescription();
    const QString toolTip = edit->toolTip();
    const QString marked = note.isEmpty() ? QString() : note + u'\n';

    TypeOver(edit, text);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->palette().color(QPalette::Text) == NotANumberColor(), !note.isEmpty());
    QCOMPARE(MarkPixels(edit->grab().toImage()) > 0, !note.isEmpty());
    QCOMPARE(AccessibleDescription(edit), marked + description);
    QCOMPARE(edit->toolTip(), marked + toolTip);

    // A number again: the ordinary look and help come back.
    TypeOver(edit, QStringLiteral("2"));
    QVERIFY(edit->palette().color(QPalette::Text) != NotANumberColor());
    QCOMPARE(MarkPixels(edit->grab().toImage()), 0);
    QCOMPARE(AccessibleDescription(edit), description);
    QCOMPARE(edit->toolTip(), toolTip);
  }
}

void TypedNumbersTest::formulaAndSpinEditsAreNotMarked() {
  // The formula is not read as a number: whatever it holds, it never gets the
  // note of a number read in part (its own check says what is wrong with it).
  const QString description = Panel().Edit1->accessibleDescription();
  TypeOver(Panel().Edit1, QStringLiteral("1.2.3x"));
  QVERIFY(Panel().Edit1->palette().color(QPalette::Text) != NotANumberColor());
  QCOMPARE(Panel().Edit1->accessibleDescription(), description);
  QTest::qWait(kFormulaCheckPauseMs + 400);
  QVERIFY(!Panel().Edit1->accessibleDescription().contains(kNoteStart));
  TypeOver(Panel().Edit1, QStringLiteral("12"));
  QTest::qWait(kFormulaCheckPauseMs + 400);
  QCOMPARE(Panel().Edit1->accessibleDescription(), description);
  for (TSpinEdit* spin : {Panel().SpinEdit1, Panel().SpinEdit2}) {
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(8, spin->height() / 2));
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QStringLiteral("1.5"));
    QCOMPARE(MarkPixels(spin->grab().toImage()), 0);
  }
}

void TypedNumbersTest::cellShowsTextsThatAreNotNumbers_data() { AddTextRows(true); }

void TypedNumbersTest::cellShowsTextsThatAreNotNumbers() {
  QFETCH(QString, text);
  QFETCH(QString, note);
  TStringGrid* grid = Panel().StringGrid1;
  for (const auto& [column, row] : {std::pair{2, 1}, std::pair{4, 0}}) {
    const QModelIndex cell = grid->model()->index(row, column);
    if (text.isEmpty()) {
      grid->SetCells(column, row, text);  // typing cannot open an editor with nothing
    } else {
      TypeIntoCell(grid, column, row, text);
    }
    QCOMPARE(grid->Cells(column, row), text);
    QVERIFY(grid->currentIndex() != cell);
    const QVariant foreground = cell.data(Qt::ForegroundRole);
    QCOMPARE(foreground.isValid(), !note.isEmpty());
    if (foreground.isValid()) QCOMPARE(foreground.value<QBrush>().color(), NotANumberColor());
    QCOMPARE(MarkPixels(grid->viewport()->grab(grid->visualRect(cell)).toImage()) > 0, !note.isEmpty());
    QCOMPARE(CellDescription(grid, column, row), note);
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), note);

    TypeIntoCell(grid, column, row, QStringLiteral("0,5"));
    QVERIFY(!cell.data(Qt::ForegroundRole).isValid());
    QCOMPARE(MarkPixels(grid->viewport()->grab(grid->visualRect(cell)).toImage()), 0);
    QCOMPARE(CellDescription(grid, column, row), QString());
  }
}

// Empty cells of the points add points at 0: they are marked, while the
// picture and the messages of a press stay what they were.
void TypedNumbersTest::emptyCellsAreMarkedLabelsAreNot() {
  TStringGrid* grid = Panel().StringGrid1;
  TSpinEdit* spin = Panel().SpinEdit1;
  const auto marked = [grid](int column, int row) {
    return grid->model()->index(row, column).data(Qt::ForegroundRole).isValid();
  };
  const auto anyMarked = [&] {
    for (int column = 0; column < grid->ColCount(); ++column) {
      if (marked(column, 0) || marked(column, 1)) return true;
    }
    return MarkPixels(grid->grab().toImage()) > 0;
  };
  QVERIFY(!anyMarked());
  // Seven points: the sixth and seventh columns are empty, read as 0.
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(8, spin->height() / 2));
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, QStringLiteral("7"));
  QCOMPARE(grid->ColCount(), 8);
  for (int column = 1; column <= 7; ++column) {
    for (int row = 0; row < 2; ++row) {
      const QModelIndex cell = grid->model()->index(row, column);
      const QString note = column >= 6 ? kEmptyCellNote : QString();
      QCOMPARE(marked(column, row), column >= 6);
      QCOMPARE(cell.data(Qt::ToolTipRole).toString(), note);
      QCOMPARE(CellDescription(grid, column, row), note);
      grid->scrollTo(cell);
      QCOMPARE(MarkPixels(grid->viewport()->grab(grid->visualRect(cell)).toImage()) > 0, column >= 6);
    }
  }
  // The press reads them as 0, without a word, as it always has.
  const PanelInputs inputs = Panel().GatherInputs();
  ProgramState expected;
  SurfaceRepaint repaint;
  SetDraw2D(expected, repaint);
  QCOMPARE(Interpolation(expected, repaint, inputs), std::string());
  BoxCatcher boxes;
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QVERIFY(boxes.Seen().empty());
  QVERIFY(SameSurface(State().Image, expected.Image));
  QCOMPARE(State().Points[6].x, 0.0);
  QCOMPARE(State().Points[6].y, 0.0);
  // A number typed in takes the mark away.
  TypeIntoCell(grid, 6, 0, QStringLiteral("3"));
  QVERIFY(!marked(6, 0));
  QVERIFY(marked(6, 1));

  // The label column, once no longer fixed, still holds labels, not numbers.
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, QStringLiteral("0"));
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, QStringLiteral("5"));
  QCOMPARE(grid->FixedCols(), 0);
  QCOMPARE(grid->Cells(0, 0), QStringLiteral("x(i)"));
  QVERIFY(!anyMarked());
}

// Both ends of D(f) or of a range of the graph that the press reads as
// equal or reversed are marked, with what the press will do, until either
// end puts them in order again; the press itself is as it was.
void TypedNumbersTest::endsOutOfOrderAreMarkedBoth() {
  const struct {
    QLineEdit* lower;
    QLineEdit* upper;
    QString reversed, equal;
    QString errorBox;
  } pairs[] = {
      {Panel().EditDX1, Panel().EditDX2, QStringLiteral("Interval D(f) je obrácený, od > do: "),
       QStringLiteral("Interval D(f) je jediný bod, od = do: "), QString()},
      {Panel().EditX1, Panel().EditX2, QStringLiteral("Rozsah osy x je obrácený, x1 > x2: "),
       QStringLiteral("Rozsah osy x je prázdný, x1 = x2: "), QStringLiteral("Floating point division by zero.")},
      {Panel().EditY1, Panel().EditY2, QStringLiteral("Rozsah osy y je obrácený, y1 > y2: "),
       QStringLiteral("Rozsah osy y je prázdný, y1 = y2: "), QStringLiteral("Floating point division by zero.")},
  };
  const auto marked = [](QLineEdit* edit, const QString& note) {
    return edit->palette().color(QPalette::Text) == NotANumberColor() && MarkPixels(edit->grab().toImage()) > 0 &&
           AccessibleDescription(edit).startsWith(note) && edit->toolTip().startsWith(note);
  };
  const auto unmarked = [](QLineEdit* edit) {
    return edit->palette().color(QPalette::Text) != NotANumberColor() && MarkPixels(edit->grab().toImage()) == 0;
  };
  for (const auto& pair : pairs) {
    TypeOver(pair.lower, QStringLiteral("5"));
    TypeOver(pair.upper, QStringLiteral("-5"));
    QVERIFY(marked(pair.lower, pair.reversed));
    QVERIFY(marked(pair.upper, pair.reversed));
    BoxCatcher boxes;
    QTest::mouseClick(Panel().Button3, Qt::LeftButton);
    QCOMPARE(boxes.Seen().empty(), pair.errorBox.isEmpty());
    if (!pair.errorBox.isEmpty()) QCOMPARE(boxes.Seen().front().text, pair.errorBox);
    TypeOver(pair.upper, QStringLiteral("5,0"));
    QVERIFY(marked(pair.lower, pair.equal));
    QVERIFY(marked(pair.upper, pair.equal));
    TypeOver(pair.lower, QStringLiteral("-5"));
    QVERIFY(unmarked(pair.lower));
    QVERIFY(unmarked(pair.upper));
  }
}

// A number longer than its edit shows its first digits after a lesson
// opens, as a person reads it, in the edit that has the cursor too.
void TypedNumbersTest::aLessonsNumbersShowFromTheirBeginning() {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("lekce.json")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(R"({"aproximace": 1, "domain": ["-7.3942498142", "7.39424981421234"],
                 "window": {"x": ["-7.3942498142", "7.39424981421234"],
                            "y": ["-123456.78901234", "123456.78901234"]}})");
  file.close();
  QTest::mouseClick(Panel().EditX1, Qt::LeftButton);
  QCOMPARE(QApplication::focusWidget(), Panel().EditX1);
  QVERIFY(OpenFile(Files(), file.fileName()));
  QCOMPARE(Panel().EditX1->text(), QStringLiteral("-7.3942498142"));
  for (const char* name : kNumberEdits) {
    auto* edit = Panel().findChild<QLineEdit*>(name);
    QVERIFY(edit->fontMetrics().horizontalAdvance(edit->text()) > edit->width());
    QCOMPARE(edit->cursorPosition(), 0);
    // The first character stands at the edit's left margin.
    QVERIFY2(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() <
                 edit->fontMetrics().averageCharWidth() * 2,
             name);
  }
}

void TypedNumbersTest::konstrukceReadsTheTypedTexts_data() {
  QTest::addColumn<QStringList>("typed");  // x of the first point, then x2, y2 and the upper end of D(f)
  QTest::addColumn<QStringList>("plain");  // the same numbers as the program has always read them
  QTest::addColumn<bool>("marked");
  QTest::newRow("decimal commas") << QStringList{"-1,5", "3,5", "6,5", "2,5"}
                                  << QStringList{"-1.5", "3.5", "6.5", "2.5"} << false;
  QTest::newRow("not wholly numbers") << QStringList{"-1.5.5", "3e", "6x", "2,5,"}
                                      << QStringList{"-1.5", "3", "6", "2.5"} << true;
}

void TypedNumbersTest::konstrukceReadsTheTypedTexts() {
  QFETCH(QStringList, typed);
  QFETCH(QStringList, plain);
  QFETCH(bool, marked);
  QLineEdit* edits[] = {Panel().EditX2, Panel().EditY2, Panel().EditDX2};
  const auto press = [&](const QStringList& texts) {
    TypeIntoCell(Panel().StringGrid1, 1, 0, texts[0]);
    for (int i = 0; i < 3; ++i) TypeOver(edits[i], texts[i + 1]);
    BoxCatcher boxes;
    QTest::mouseClick(Panel().Button3, Qt::LeftButton);
    QVERIFY(boxes.Seen().empty());
  };
  press(plain);
  const Surface expected = State().Image;
  press(typed);
  QCOMPARE(Panel().StringGrid1->model()->index(0, 1).data(Qt::ForegroundRole).isValid(), marked);
  for (QLineEdit* edit : edits) QCOMPARE(edit->palette().color(QPalette::Text) == NotANumberColor(), marked);
  QVERIFY(SameSurface(State().Image, expected));
  QVERIFY(ShowsSurface(*Plot().Image1, State().Image));
  QCOMPARE(State().Points[0].x, -1.5);
  QCOMPARE(State().GraphX2, plain[1].toDouble());
  QCOMPARE(State().GraphY2, plain[2].toDouble());
}

}  // namespace aprox::test

QTEST_MAIN(aprox::test::TypedNumbersTest)
#include "typed_numbers_test.moc"
