// The undo history of the panel's fields lasts one visit: Ctrl+Z works while
// the user stays in a field, and the steps are forgotten when the focus moves
// on to another control, with the text, the cursor and the spin edits' values
// as they were. Leaving with the window keeps them.
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <utility>

#include "program_fixture.h"
#include "spin_edit.h"
#include "string_grid.h"

namespace aprox::test {

class EditHistoryTest : public ProgramTest {
  Q_OBJECT

 private slots:
  void undoWithinOneVisit();
  void leavingForgetsTheSteps_data();
  void leavingForgetsTheSteps();
  void spinEditLeftAsTyped();
  void leavingWithTheWindowKeepsTheSteps();
};

void EditHistoryTest::undoWithinOneVisit() {
  QLineEdit* edit = Panel().Edit1;
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, "+x");
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(edit->text(), QStringLiteral("1.00*x^2-0.02*x+1.00"));
}

// How the focus leaves Edit1 for another control.
void EditHistoryTest::leavingForgetsTheSteps_data() {
  QTest::addColumn<int>("how");
  QTest::newRow("Tab") << 0;
  QTest::newRow("Shift+Tab") << 1;
  QTest::newRow("click on another field") << 2;
}

void EditHistoryTest::leavingForgetsTheSteps() {
  QFETCH(int, how);
  QLineEdit* edit = Panel().Edit1;
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClicks(edit, "2*");
  QVERIFY(edit->isUndoAvailable());
  QSignalSpy changed(edit, &QLineEdit::textChanged);
  if (how == 2) {
    QTest::mouseClick(Panel().EditX1, Qt::LeftButton);
  } else {
    QTest::keyClick(edit, Qt::Key_Tab, how == 1 ? Qt::ShiftModifier : Qt::NoModifier);
  }
  QVERIFY(!edit->hasFocus());
  QVERIFY(!edit->isUndoAvailable());
  QCOMPARE(edit->text(), QStringLiteral("2*1.00*x^2-0.02*x+1.00"));
  QCOMPARE(edit->cursorPosition(), 2);
  QCOMPARE(changed.count(), 0);
  // Back in the field, Ctrl+Z has nothing to undo.
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(edit->text(), QStringLiteral("2*1.00*x^2-0.02*x+1.00"));
}

void EditHistoryTest::spinEditLeftAsTyped() {
  // Forgetting a spin edit's steps leaves what it does on leaving as it
  // was: a count within the range stays, one beyond is pulled into it, and
  // the table follows.
  TSpinEdit* spin = Panel().SpinEdit1;
  for (const auto& [typed, kept] : {std::pair{"7", 7}, std::pair{"99", spin->MaxValue()}}) {
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(8, 11));
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, typed);
    QTest::keyClick(spin, Qt::Key_Tab);
    QCOMPARE(spin->Value(), kept);
    QCOMPARE(Panel().StringGrid1->ColCount(), kept + 1);
    auto* inner = spin->findChild<QLineEdit*>();
    QVERIFY(inner && !inner->isUndoAvailable());
  }
}

void EditHistoryTest::leavingWithTheWindowKeepsTheSteps() {
  QLineEdit* edit = Panel().Edit1;
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, "+x");
  Plot().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Plot()));
  Panel().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Panel()));
  QVERIFY(edit->hasFocus());
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(edit->text(), QStringLiteral("1.00*x^2-0.02*x+1.00"));
}

}  // namespace aprox::test

QTEST_MAIN(aprox::test::EditHistoryTest)
#include "edit_history_test.moc"
