// Undo and redo on the desktop as a user meets them: Ctrl+Z and Ctrl+Y (or
// Ctrl+Shift+Z) in both windows outside the text fields, a field's own undo
// inside it, a typed field and an edited cell as one step each; and the
// question before changed work of a file or a saved lesson is thrown away.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "lesson_files.h"
#include "program_fixture.h"
#include "spin_edit.h"
#include "string_grid.h"
#include "texts/discard_question.h"

namespace aprox::test {

namespace {

std::vector<std::uint8_t> Pixels(const Surface& surface) {
  const std::uint8_t* bits = surface.Bits();
  return {bits, bits + static_cast<std::size_t>(surface.BytesPerLine()) * surface.Height()};
}

QStringList Texts(const BoxCatcher& boxes) {
  QStringList texts;
  for (const SeenBox& box : boxes.Seen()) texts << box.text;
  return texts;
}

}  // namespace

class UndoGuiTest : public ProgramTest {
  Q_OBJECT

 private:
  void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // A lesson saved from the panel as it stands, so that its changes are
  // asked about.
  void SaveLessonNow() {
    QVERIFY(dir_.isValid());
    QVERIFY(SaveLesson(Files(), dir_.filePath("lekce.json")));
  }
  // A key on the panel's button, the panel active.
  void PanelKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    Panel().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Panel()));
    Panel().Button1->setFocus();
    QTest::keyClick(Panel().Button1, key, modifiers);
  }
  void ChangeCell() {
    Panel().StringGrid1->setFocus();
    Panel().GetSession().Grid().SetCell(1, 1, "9");
    Panel().GetSession().CellEdited();
  }

  QTemporaryDir dir_;

 private slots:
  void undoAndRedoKeysInBothWindows();
  void insideATextFieldItsOwnUndoStays();
  void typedFieldAndEditedCellAreOneStepEach();
  void spinEditsArrowIsAStepOfItsOwn();
  void spinEditLeftOutOfRangeIsOneStepWithItsTyping();
  void konecAsksOnlyAboutWorkOfAFile();
  void answerNeKeepsEverything();
  void oneQuestionOneAnswer_data();
  void oneQuestionOneAnswer();
  void openingAnotherFileAsks();
};

void UndoGuiTest::undoAndRedoKeysInBothWindows() {
  Press(Panel().Button3);
  const std::vector<std::uint8_t> drawn = Pixels(State().Image);
  Press(Panel().Button1);
  const std::vector<std::uint8_t> cleared = Pixels(State().Image);
  QVERIFY(drawn != cleared);

  PanelKey(Qt::Key_Z);
  QVERIFY(Pixels(State().Image) == drawn);
  QVERIFY(ShowsSurface(*Plot().Image1, State().Image));
  PanelKey(Qt::Key_Y);
  QVERIFY(Pixels(State().Image) == cleared);
  QVERIFY(ShowsSurface(*Plot().Image1, State().Image));

  Plot().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Plot()));
  QTest::keyClick(&Plot(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(Pixels(State().Image) == drawn);
  QTest::keyClick(&Plot(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(Pixels(State().Image) == cleared);
}

void UndoGuiTest::insideATextFieldItsOwnUndoStays() {
  Press(Panel().Button3);
  Press(Panel().Button1);
  const std::vector<std::uint8_t> cleared = Pixels(State().Image);
  const QString formula = Panel().Edit1->text();
  Panel().Edit1->setFocus();
  Panel().Edit1->end(false);
  QTest::keyClicks(Panel().Edit1, "+1");
  QTest::keyClick(Panel().Edit1, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(Panel().Edit1, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Panel().Edit1->text(), formula);
  QCOMPARE(QString::fromStdString(Panel().GetSession().GetPanel().formula), formula);
  QVERIFY(Pixels(State().Image) == cleared);  // "Vymaž graf" is not undone
}

void UndoGuiTest::typedFieldAndEditedCellAreOneStepEach() {
  const QString x2 = Panel().EditX2->text();
  Panel().EditX2->setFocus();
  Panel().EditX2->selectAll();
  QTest::keyClicks(Panel().EditX2, "12.5");
  QTest::keyClick(Panel().EditX2, Qt::Key_Tab);
  QCOMPARE(QString::fromStdString(Panel().GetSession().UndoLabel()), QString::fromUtf8("Zpět: Změna měřítka grafu"));

  // A cell through its editor, with the keys.
  TStringGrid* grid = Panel().StringGrid1;
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(1, 2));
  QTest::keyClick(grid, Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  QVERIFY(qobject_cast<QLineEdit*>(editor));
  static_cast<QLineEdit*>(editor)->selectAll();
  QTest::keyClicks(QApplication::focusWidget(), "7");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTRY_COMPARE(grid->Cells(2, 1), QStringLiteral("7"));

  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
  QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(grid->Cells(2, 1), QStringLiteral("1.9"));
  QCOMPARE(Panel().EditX2->text(), QStringLiteral("12.5"));
  QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Panel().EditX2->text(), x2);
  QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(Panel().EditX2->text(), QStringLiteral("12.5"));
  QCOMPARE(grid->Cells(2, 1), QStringLiteral("7"));
}

// The typing of a spin edit and a step of its arrow after it are undone one
// by one, as on the page: the arrow steps the value the typing left.
void UndoGuiTest::spinEditsArrowIsAStepOfItsOwn() {
  TSpinEdit* spin = Panel().SpinEdit1;
  const QString started = spin->Text();
  const QString typed = started == "7" ? "6" : "7";
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, typed);
  QTest::keyClick(spin, Qt::Key_Up);
  const QString stepped = spin->Text();
  QVERIFY(stepped != typed);
  QCOMPARE(Panel().StringGrid1->ColCount(), stepped.toInt() + 1);

  PanelKey(Qt::Key_Z);
  QCOMPARE(spin->Text(), typed);
  QCOMPARE(Panel().StringGrid1->ColCount(), typed.toInt() + 1);
  PanelKey(Qt::Key_Z);
  QCOMPARE(spin->Text(), started);
  PanelKey(Qt::Key_Y);
  PanelKey(Qt::Key_Y);
  QCOMPARE(spin->Text(), stepped);
}

// A count typed beyond the range and pulled into it when the field is left
// is one step with its typing, as on the page: undo brings back the count
// before the typing, never the text beyond the range.
void UndoGuiTest::spinEditLeftOutOfRangeIsOneStepWithItsTyping() {
  TSpinEdit* spin = Panel().SpinEdit1;
  const QString started = spin->Text();
  const QString beyond = QString::number(spin->MaxValue() + 1);
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, beyond);
  QCOMPARE(spin->Text(), beyond);
  QTest::keyClick(spin, Qt::Key_Tab);
  QCOMPARE(spin->Text(), QString::number(spin->MaxValue()));

  PanelKey(Qt::Key_Z);
  QCOMPARE(spin->Text(), started);
  QCOMPARE(Panel().StringGrid1->ColCount(), started.toInt() + 1);
  PanelKey(Qt::Key_Y);
  QCOMPARE(spin->Text(), QString::number(spin->MaxValue()));
}

void UndoGuiTest::konecAsksOnlyAboutWorkOfAFile() {
  BoxCatcher answers(kDiscardYes);
  ChangeCell();
  QCOMPARE(RunEventLoop([this] { Press(Panel().Button2); }, 3000), 0);
  QVERIFY(answers.Seen().empty());  // nothing opened or saved: no question

  SaveLessonNow();
  QCOMPARE(RunEventLoop([this] { Press(Panel().Button2); }, 3000), 0);
  QVERIFY(answers.Seen().empty());  // saved, nothing changed since

  ChangeCell();
  Panel().GetSession().Grid().SetCell(1, 1, "8");
  Panel().GetSession().CellEdited();
  QCOMPARE(RunEventLoop([this] { Press(Panel().Button2); }, 3000), 0);
  QCOMPARE(Texts(answers), QStringList{QString::fromUtf8(kDiscardQuestion)});
}

void UndoGuiTest::answerNeKeepsEverything() {
  SaveLessonNow();
  ChangeCell();
  const aprox::Panel before = Panel().GetSession().GetPanel();
  BoxCatcher answers(kDiscardNo);
  QCOMPARE(RunEventLoop([this] { Press(Panel().Button2); }, 500), kLoopStillRunning);
  QCOMPARE(RunEventLoop([this] { Plot().close(); }, 500), kLoopStillRunning);
  QVERIFY(Plot().isVisible());
  QCOMPARE(answers.Seen().size(), 2u);
  QVERIFY(Panel().GetSession().GetPanel() == before);

  // Undone back to the saved lesson: nothing to lose, no question.
  PanelKey(Qt::Key_Z);
  QCOMPARE(RunEventLoop([this] { Plot().close(); }, 3000), 0);
  QCOMPARE(answers.Seen().size(), 2u);
}

void UndoGuiTest::oneQuestionOneAnswer_data() {
  QTest::addColumn<bool>("byPlot");
  QTest::newRow("Konec") << false;
  QTest::newRow("the plot window closed") << true;
}

// "Zahodit" ends the program: the windows closing with it ask nothing more.
void UndoGuiTest::oneQuestionOneAnswer() {
  QFETCH(bool, byPlot);
  SaveLessonNow();
  ChangeCell();
  BoxCatcher answers(kDiscardYes);
  QCOMPARE(RunEventLoop(
               [this, byPlot] {
                 if (byPlot) {
                   Plot().close();
                 } else {
                   Press(Panel().Button2);
                 }
               },
               3000),
           0);
  QCOMPARE(Texts(answers), QStringList{QString::fromUtf8(kDiscardQuestion)});
}

void UndoGuiTest::openingAnotherFileAsks() {
  SaveLessonNow();
  const QString points = dir_.filePath("body.csv");
  QFile file(points);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("1;1\n2;4\n3;9\n");
  file.close();
  ChangeCell();
  {
    BoxCatcher answers(kDiscardNo);
    QVERIFY(!OpenFile(Files(), points));
    QCOMPARE(Texts(answers), QStringList{QString::fromUtf8(kDiscardQuestion)});
    QCOMPARE(Panel().StringGrid1->Cells(1, 1), QStringLiteral("9"));
  }
  BoxCatcher answers(kDiscardYes);
  QVERIFY(OpenFile(Files(), points));
  QCOMPARE(Panel().StringGrid1->Cells(3, 1), QStringLiteral("9"));
  QCOMPARE(answers.Seen().size(), 1u);
  // Opened: unchanged again, and undone it is the changed work once more.
  QVERIFY(!Panel().GetSession().ChangedFileWork());
  PanelKey(Qt::Key_Z);
  QCOMPARE(Panel().StringGrid1->Cells(1, 1), QStringLiteral("9"));
}

}  // namespace aprox::test

QTEST_MAIN(aprox::test::UndoGuiTest)
#include "undo_gui_test.moc"
