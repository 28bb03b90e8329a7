// The point-count spin edit sizes the table on every change of its text; the
// spin edits' own behaviour (reading, pulling into range, refused keys) and
// the table's (hidden columns keep their text, the label column can become
// an ordinary one).
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include "program_fixture.h"
#include "spin_edit.h"
#include "string_grid.h"

namespace aprox::test {

namespace {

// Focuses a spin edit by clicking it and selects its whole text, as a user
// about to type over it.
void SelectAllOf(TSpinEdit* spin) {
  // The click lands 8 pixels from the left edge, in the text part, because the arrow buttons share
  // the widget and a click on one of them would step the value. The click must come before Ctrl+A,
  // which needs the focus in the spin edit.
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(8, spin->height() / 2));
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
}

// Types text over the whole text of spin, one key at a time ("" empties
// it with Backspace), and gives the column count after each key.
QList<int> TypeOver(TSpinEdit* spin, TStringGrid* grid, const QString& text) {
  // With the whole text selected, the first key replaces the old text instead of adding to it, so
  // each count belongs to a prefix of the new text: "20" gives the count for "2", then for "20".
  SelectAllOf(spin);
  QList<int> counts;
  // An empty text gives the loop below nothing to type, so this branch records the single count
  // that follows Backspace.
  if (text.isEmpty()) {
    QTest::keyClick(spin, Qt::Key_Backspace);
    counts << grid->ColCount();
  }
  for (const QChar c : text) {
    QTest::keyClicks(spin, QString(c));
    counts << grid->ColCount();
  }
  return counts;
}

// Keys typed by the user go to the widget that has the focus (a cell's
// editor once typing has opened it).
void Type(const QString& text) {
  // The focus widget is looked up again for each character. The first key may open an editor that
  // takes the focus, and the remaining keys must then go to that editor, not to the grid.
  for (const QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

// Takes the row first, as the model's index() does, while Cells() takes the column first: the cell
// clicked with (1, 2) is read back as Cells(2, 1). visualRect() gives viewport coordinates, so the
// click goes to the viewport and not to the grid itself.
void ClickCell(TStringGrid* grid, int row, int column) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, column)).center());
}

// The arrows are drawn parts of the spin edit, not widgets of their own, so their place has to be
// asked from the style. The option must name both sub-controls and the widget's own geometry for
// the returned rectangle to match what is on screen.
void ClickArrow(TSpinEdit* spin, QStyle::SubControl arrow) {
  QStyleOptionSpinBox option;
  option.initFrom(spin);
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  const QRect button = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
  QTest::mouseClick(spin, Qt::LeftButton, {}, button.center());
}

}  // namespace

// The tests share one relation: the column count is the number read from the point-count text plus
// one for the label column, so 5 points give 6 columns. Several tests type nothing first and rely
// on that starting state. Qt Test finds the private slots by name and runs a slot once per row of
// the matching _data slot.
class TableSizeTest : public ProgramTest {
  Q_OBJECT

 private slots:

  void typing_data();
  void typing();
  void arrows_data();
  void arrows();
  void switchingWindowsKeepsTheText();
  void refusedKeys_data();
  void refusedKeys();
  void editingKeysWork();
  void everyChangeFiresOnce();
  void hiddenColumnsKeepTheirText();
  void labelColumnBecomesOrdinaryAtZero();
  void degreeLeavesTheTableSize();
  void cellsEditInPlace();
  void hugeCountIsCut();
};

// countsWhileTyping holds one entry per key, or one for the empty text. Range limits act only when
// the focus leaves: "20" gives 21 columns while typed and 16 once pulled to 15. Text that can't be
// read as a whole number counts as 2, so 3 columns, and stays as typed even after leaving.
void TableSizeTest::typing_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QList<int>>("countsWhileTyping");
  QTest::addColumn<QString>("textAfterLeaving");
  QTest::addColumn<int>("countAfterLeaving");
  QTest::newRow("2 then 20, pulled to 15") << "20" << QList<int>{3, 21} << "15" << 16;
  QTest::newRow("in range") << "7" << QList<int>{8} << "7" << 8;
  QTest::newRow("empty reads as 2") << "" << QList<int>{3} << "" << 3;
  QTest::newRow("lone minus reads as 2") << "-" << QList<int>{3} << "-" << 3;
  QTest::newRow("0 gives one column") << "0" << QList<int>{1} << "2" << 3;
  QTest::newRow("1 pulled to 2") << "1" << QList<int>{2} << "2" << 3;
  // The lone minus reads as 2 and gives 3 columns; then -4 is a valid number below zero, and the
  // table stops at one column.
  QTest::newRow("negative") << "-4" << QList<int>{3, 1} << "2" << 3;
  QTest::newRow("plus sign") << "+9" << QList<int>{3, 10} << "+9" << 10;
  QTest::newRow("fraction reads as 2") << "1.5" << QList<int>{2, 3, 3} << "1.5" << 3;
  QTest::newRow("decimal comma kept, reads as 2") << "1,5" << QList<int>{2, 3, 3} << "1,5" << 3;
  // Nine nines still fit in 32 bits and give the cut count of 1000; the tenth digit no longer
  // fits, so the reading falls back to 2 and the table drops to 3 columns.
  QTest::newRow("beyond 32 bits reads as 2")
      << "99999999999" << QList<int>{10, 100, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 3, 3} << "99999999999" << 3;
}

void TableSizeTest::typing() {
  QFETCH(QString, typed);
  QFETCH(QList<int>, countsWhileTyping);
  QFETCH(QString, textAfterLeaving);
  QFETCH(int, countAfterLeaving);
  TSpinEdit* spin = Panel().SpinEdit1;
  QCOMPARE(TypeOver(spin, Panel().StringGrid1, typed), countsWhileTyping);
  // Nothing is corrected during typing, not even a number out of range.
  QCOMPARE(spin->Text(), typed);
  // Clicking another edit moves the focus within the same window, which is what triggers the pull
  // into range.
  QTest::mouseClick(Panel().Edit1, Qt::LeftButton);
  QVERIFY(!spin->hasFocus());
  QCOMPARE(spin->Text(), textAfterLeaving);
  QCOMPARE(Panel().StringGrid1->ColCount(), countAfterLeaving);
}

// A step starts from the number read and its result is pulled into 2 to 15 at once, without
// leaving the field: 20 up gives 21, then 15; 0 down gives -1, then 2. Empty text reads as 2, so
// one step up gives 3.
void TableSizeTest::arrows_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<bool>("byMouse");
  QTest::addColumn<bool>("up");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("count");
  QTest::newRow("key up at 5") << "5" << false << true << "6" << 7;
  QTest::newRow("button up at 5") << "5" << true << true << "6" << 7;
  QTest::newRow("key down at 5") << "5" << false << false << "4" << 5;
  QTest::newRow("button down at 5") << "5" << true << false << "4" << 5;
  QTest::newRow("up at 15 stays") << "15" << false << true << "15" << 16;
  QTest::newRow("down at 2 stays") << "2" << true << false << "2" << 3;
  QTest::newRow("up from 20 pulls to 15") << "20" << false << true << "15" << 16;
  QTest::newRow("down from 0 pulls to 2") << "0" << true << false << "2" << 3;
  QTest::newRow("up from empty") << "" << false << true << "3" << 4;
}

void TableSizeTest::arrows() {
  QFETCH(QString, start);
  QFETCH(bool, byMouse);
  QFETCH(bool, up);
  QFETCH(QString, text);
  QFETCH(int, count);
  TSpinEdit* spin = Panel().SpinEdit1;
  TypeOver(spin, Panel().StringGrid1, start);
  if (byMouse) {
    ClickArrow(spin, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
  } else {
    QTest::keyClick(spin, up ? Qt::Key_Up : Qt::Key_Down);
  }
  QCOMPARE(spin->Text(), text);
  QCOMPARE(spin->Value(), text.toInt());
  QCOMPARE(Panel().StringGrid1->ColCount(), count);
}

// Losing the focus to another window must not pull the text into range; only moving to another
// control of the panel does. The wait for activation is needed because window switching is
// asynchronous, and checking earlier could pass before the focus had moved.
void TableSizeTest::switchingWindowsKeepsTheText() {
  TSpinEdit* spin = Panel().SpinEdit1;
  TypeOver(spin, Panel().StringGrid1, "20");
  Plot().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Plot()));
  QCOMPARE(spin->Text(), QStringLiteral("20"));
  QCOMPARE(Panel().StringGrid1->ColCount(), 21);
  Panel().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Panel()));
  // QCOMPARE needs both sides to have the same type, hence the cast to QWidget.
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(spin));
  QTest::mouseClick(Panel().Edit1, Qt::LeftButton);
  QCOMPARE(spin->Text(), QStringLiteral("15"));
  QCOMPARE(Panel().StringGrid1->ColCount(), 16);
}

void TableSizeTest::refusedKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("keyText");
  QTest::newRow("letter") << int(Qt::Key_A) << "a";
  QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << ";";
  QTest::newRow("space") << int(Qt::Key_Space) << " ";
  QTest::newRow("letter with diacritics") << int(Qt::Key_unknown) << "ž";
  QTest::newRow("Return") << int(Qt::Key_Return) << "\r";
  QTest::newRow("Enter") << int(Qt::Key_Enter) << "\r";
}

void TableSizeTest::refusedKeys() {
  QFETCH(int, key);
  QFETCH(QString, keyText);
  TSpinEdit* spin = Panel().SpinEdit1;
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(8, spin->height() / 2));
  // The spy is created after the click, so it counts only what the key itself causes.
  QSignalSpy changes(spin, &TSpinEdit::Change);
  // The event is built by hand to pair any key code with any text, such as the unknown key with an
  // accented letter.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, keyText);
  QApplication::sendEvent(spin, &press);
  // Qt passes an ignored key press on to the parent widget, so a refused key has to be accepted as
  // well as leave the text alone.
  QVERIFY(press.isAccepted());
  QCOMPARE(spin->Text(), QStringLiteral("5"));
  QCOMPARE(changes.count(), 0);
  QCOMPARE(Panel().StringGrid1->ColCount(), 6);
}

void TableSizeTest::editingKeysWork() {
  TSpinEdit* spin = Panel().SpinEdit1;
  TStringGrid* grid = Panel().StringGrid1;
  TypeOver(spin, grid, "12");
  QCOMPARE(grid->ColCount(), 13);
  // The cursor goes between the 1 and the 2, so Backspace removes the 1. Typing 1 there restores
  // "12" with the cursor still before the 2, which Delete then removes.
  QTest::keyClick(spin, Qt::Key_Left);
  QTest::keyClick(spin, Qt::Key_Backspace);  // "2"
  QCOMPARE(spin->Text(), QStringLiteral("2"));
  QTest::keyClicks(spin, "1");            // "12" again
  QTest::keyClick(spin, Qt::Key_Delete);  // "1"
  QCOMPARE(spin->Text(), QStringLiteral("1"));
  QCOMPARE(grid->ColCount(), 2);
  QTest::keyClick(spin, Qt::Key_End);
  // Selects back to the start, so the 4 replaces the text rather than being appended to it.
  QTest::keyClick(spin, Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClicks(spin, "4");
  QCOMPARE(spin->Text(), QStringLiteral("4"));
  QCOMPARE(grid->ColCount(), 5);

  // Pasting: allowed text goes in, other text is refused.
  QApplication::clipboard()->setText("11");
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(spin->Text(), QStringLiteral("11"));
  QCOMPARE(grid->ColCount(), 12);
  QApplication::clipboard()->setText("7x");
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
  // One character that isn't allowed refuses the whole paste; the 7 doesn't get in alone, and the
  // selected text isn't deleted either.
  QCOMPARE(spin->Text(), QStringLiteral("11"));
}

void TableSizeTest::everyChangeFiresOnce() {
  TSpinEdit* spin = Panel().SpinEdit1;
  QSignalSpy changes(spin, &TSpinEdit::Change);
  TypeOver(spin, Panel().StringGrid1, "14");
  // Typing 1 over the selected text counts as one change, not a removal followed by an insertion;
  // the 4 makes the second.
  QCOMPARE(changes.count(), 2);
  QTest::keyClick(spin, Qt::Key_Up);
  QCOMPARE(changes.count(), 3);
  QTest::keyClick(spin, Qt::Key_Up);  // already at 15: the text stays
  QCOMPARE(changes.count(), 3);
}

void TableSizeTest::hiddenColumnsKeepTheirText() {
  TSpinEdit* spin = Panel().SpinEdit1;
  TStringGrid* grid = Panel().StringGrid1;
  // Columns 4 and 5 drop out of the table here. The steps below bring them back one at a time, and
  // their old text must return with them.
  TypeOver(spin, grid, "3");
  QCOMPARE(grid->ColCount(), 4);
  QTest::keyClick(spin, Qt::Key_Up);
  QCOMPARE(grid->ColCount(), 5);
  QCOMPARE(grid->model()->index(0, 4).data().toString(), QStringLiteral("1"));
  QCOMPARE(grid->model()->index(1, 4).data().toString(), QStringLiteral("2.1"));
  QTest::keyClick(spin, Qt::Key_Up);
  QTest::keyClick(spin, Qt::Key_Up);
  QCOMPARE(grid->ColCount(), 7);
  QCOMPARE(grid->model()->index(0, 5).data().toString(), QStringLiteral("2"));
  QCOMPARE(grid->model()->index(1, 5).data().toString(), QStringLiteral("4.9"));
  // Column 6 was not part of the starting table, so it appears empty.
  QCOMPARE(grid->model()->index(0, 6).data().toString(), QString());
}

// At 0 points the single remaining column can't stay fixed. Growing the table again doesn't make
// it fixed once more, though its text "x(i)" survives.
void TableSizeTest::labelColumnBecomesOrdinaryAtZero() {
  TSpinEdit* spin = Panel().SpinEdit1;
  TStringGrid* grid = Panel().StringGrid1;
  TypeOver(spin, grid, "0");
  QCOMPARE(grid->ColCount(), 1);
  QCOMPARE(grid->FixedCols(), 0);
  TypeOver(spin, grid, "5");
  QCOMPARE(grid->ColCount(), 6);
  QCOMPARE(grid->FixedCols(), 0);
  QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("x(i)"));

  // Column 0 now takes the cursor and an edit like any other.
  QVERIFY(grid->model()->index(0, 0).flags() & Qt::ItemIsEditable);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
  QCOMPARE(grid->currentIndex(), grid->model()->index(1, 0));
  Type("a");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // Retries while events are processed, since the text may reach the cell only after the handling
  // of Return has ended.
  QTRY_COMPARE(grid->Cells(0, 1), QStringLiteral("a"));
}

// The second spin edit shares the typing and stepping behaviour but has its own upper limit, 10,
// and must not touch the table's 6 columns.
void TableSizeTest::degreeLeavesTheTableSize() {
  TSpinEdit* degree = Panel().SpinEdit2;
  TStringGrid* grid = Panel().StringGrid1;
  TypeOver(degree, grid, "7");
  QCOMPARE(degree->Value(), 7);
  QCOMPARE(grid->ColCount(), 6);
  QTest::keyClick(degree, Qt::Key_Up);
  QCOMPARE(degree->Text(), QStringLiteral("8"));
  QCOMPARE(grid->ColCount(), 6);
  TypeOver(degree, grid, "40");
  QTest::mouseClick(Panel().Edit1, Qt::LeftButton);
  QCOMPARE(degree->Text(), QStringLiteral("10"));
  QCOMPARE(grid->ColCount(), 6);
}

void TableSizeTest::cellsEditInPlace() {
  TStringGrid* grid = Panel().StringGrid1;
  // The label column takes neither the cursor nor an edit.
  const QModelIndex before = grid->currentIndex();
  ClickCell(grid, 0, 0);
  QCOMPARE(grid->currentIndex(), before);
  Type("z");
  QCOMPARE(grid->Cells(0, 0), QStringLiteral("x(i)"));

  // Typing over a cell replaces its text; Tab moves on to the next cell.
  ClickCell(grid, 1, 2);
  QCOMPARE(grid->currentIndex(), grid->model()->index(1, 2));
  Type("7.5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(grid->Cells(2, 1), QStringLiteral("7.5"));
  QCOMPARE(grid->currentIndex(), grid->model()->index(1, 3));

  // A click on the current cell, then typing at once: the keys reach the cell.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ClickCell(grid, 1, 3);
  Type("42");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTRY_COMPARE(grid->Cells(3, 1), QStringLiteral("42"));

  // Dragging selects a range of cells.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  const QPoint from = grid->visualRect(grid->model()->index(0, 1)).center();
  const QPoint to = grid->visualRect(grid->model()->index(1, 3)).center();
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, from);
  // A move has no button of its own, but the left button must be listed as held, or the view would
  // see a hover and not a drag.
  QMouseEvent move(QEvent::MouseMove, to, grid->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(grid->viewport(), &move);
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, to);
  // Rows 0 to 1 and columns 1 to 3 make 2 times 3 cells.
  QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 6);
}

void TableSizeTest::hugeCountIsCut() {
  TStringGrid* grid = Panel().StringGrid1;
  // The largest 32-bit number: adding one for the label column would overflow, so the cut has to
  // hold here too. The first key, 2, also shrinks the table to 3 columns, so the check of column 5
  // shows that its text survives both the shrinking and the growth to the limit.
  TypeOver(Panel().SpinEdit1, grid, "2147483647");
  QCOMPARE(grid->ColCount(), PointTableModel::kMaxColCount);
  QCOMPARE(grid->Cells(5, 1), QStringLiteral("4.9"));
}

}  // namespace aprox::test

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(aprox::test::TableSizeTest)
#include "table_size_test.moc"
