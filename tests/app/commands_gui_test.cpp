// The commands as the user runs them: "Konstrukce", "Vymaž graf", "Konec",
// clicks on the plot, the message and error boxes, and how closing either
// window ends or does not end the program.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstring>

#include "program_fixture.h"
#include "spin_edit.h"
#include "string_grid.h"

namespace aprox::test {

namespace {

// Copies the whole pixel buffer, so that a later drawing on the same surface can be compared with
// it. The size is BytesPerLine times Height, any padding of the rows included, and both factors
// are widened first so that the product is not computed in int.
std::vector<std::uint8_t> BytesOf(const Surface& surface) {
  const std::uint8_t* bits = surface.Bits();
  return {bits, bits + static_cast<std::size_t>(surface.BytesPerLine()) * static_cast<std::size_t>(surface.Height())};
}

// A text to put in a field before the press; `edit` is the object name by which boxes() finds the
// field on the panel.
struct EditText {
  const char* edit;
  const char* text;
};

// A press of "Konstrukce" that ends in a box.
struct BoxCase {
  const char* name;
  std::vector<EditText> edits;
  int mouseClicks;  // -1: table mode; otherwise mouse mode with this many clicks
  const char* boxText;
  QMessageBox::Icon icon;
  // True when the run must end before anything is drawn: all the pixels stay white. False asks
  // only that some of the axes are there.
  bool surfaceLeftWhite;
};

// The rows fall into two kinds: messages without an icon come after the axes are drawn, errors
// with the Critical icon leave the surface white. Setting EditX2 to -3 makes both x bounds equal,
// as 6 in EditY1 does for y, and 1e400 is past the largest 64-bit real, about 1.8e308.
const BoxCase kBoxCases[] = {
    {"mouse mode, too few points", {}, 2, "Není zadán dostatek bodů", QMessageBox::NoIcon, false},
    {"mouse mode, no points", {}, 0, "Není zadán dostatek bodů", QMessageBox::NoIcon, false},
    {"unreadable formula", {{"Edit1", ")x("}}, -1, "Chybny vyraz", QMessageBox::NoIcon, false},
    {"formula divides by zero",
     {{"Edit1", "1/x"}, {"EditDX1", "-100"}, {"EditDX2", "100"}},
     -1,
     "Dělení nulou",
     QMessageBox::NoIcon,
     false},
    {"zero-width window", {{"EditX2", "-3"}}, -1, "Floating point division by zero.", QMessageBox::Critical, true},
    {"zero-height window", {{"EditY1", "6"}}, -1, "Floating point division by zero.", QMessageBox::Critical, true},
    {"bound beyond a 64-bit real", {{"EditY2", "1e400"}}, -1, "Floating point overflow.", QMessageBox::Critical, true},
};

}  // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply the rows
// for the slot of the same name. The helpers therefore stay outside the slots section.
class CommandsGuiTest : public ProgramTest {
  Q_OBJECT

 private slots:

  void constructRightAfterStart();
  void constructWithTheFittedPolynomial();
  void constructReadsTheTable();
  void boxes_data();
  void boxes();
  void programGoesOnAfterTheErrorBox();
  void clicksStorePoints_data();
  void clicksStorePoints();
  void clicksThenConstructInMouseMode();
  void clickWithPointsFullChangesNothing();
  void clearDrawsTheStoredWindow();
  void closingThePanelOnlyHidesIt();
  void closingThePlotEndsTheProgram();
  void konecEndsTheProgram();

 private:
  TImage* Image() { return Plot().Image1; }
  void ClickImage(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(Image(), button, {}, at); }
};

void CommandsGuiTest::constructRightAfterStart() {
  // Read before the press, so that the check below proves a new paint and not one left from the
  // start.
  const int paintsBefore = program().ImagePaints();
  BoxCatcher boxes;
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QVERIFY(boxes.Seen().empty());
  QVERIFY(CountColor(State().Image, kTableMarkerColor) > 0);
  QVERIFY(CountColor(State().Image, kFunctionColor) > 0);
  QVERIFY(CountColor(State().Image, kAxisColor) > 0);
  QCOMPARE(CountColor(State().Image, kFitColor), 0);
  // Construction from the table leaves the count of clicked points at zero.
  QCOMPARE(State().PointCount, 0);
  // The picture is on screen: repainted, and showing the surface's bytes.
  QVERIFY(!program().GetSession().ImageRepaint().RepaintDue());
  QVERIFY(program().ImagePaints() > paintsBefore);
  QVERIFY(ShowsSurface(*Image(), State().Image));
}

// The fit is ticked and the function unticked, so a single pixel in the function's colour would
// show that the layers are not kept apart.
void CommandsGuiTest::constructWithTheFittedPolynomial() {
  QTest::mouseClick(Panel().CheckBox3, Qt::LeftButton);
  QVERIFY(Panel().CheckBox3->isChecked());
  QTest::mouseClick(Panel().CheckBox2, Qt::LeftButton);
  QVERIFY(!Panel().CheckBox2->isChecked());
  BoxCatcher boxes;
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QVERIFY(boxes.Seen().empty());
  QVERIFY(CountColor(State().Image, kFitColor) > 0);
  QCOMPARE(CountColor(State().Image, kFunctionColor), 0);
  QVERIFY(ShowsSurface(*Image(), State().Image));
}

void CommandsGuiTest::constructReadsTheTable() {
  TStringGrid* grid = Panel().StringGrid1;
  // Three points, the first one's y typed over.
  QTest::mouseClick(Panel().SpinEdit1, Qt::LeftButton, {}, QPoint(8, 11));
  // Selects the old count, so that the 3 replaces it and is not added to its digits.
  QTest::keyClick(Panel().SpinEdit1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Panel().SpinEdit1, "3");
  // Item views take the mouse in their viewport, so the click goes there, at the centre of the
  // first point's y cell.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
  QTest::keyClicks(grid, "7");
  // No Enter follows the typed 7: the press of the button itself has to bring it into the cell
  // before the table is read.
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QCOMPARE(grid->Cells(1, 1), QStringLiteral("7"));
  const TPoint3 expected[] = {{-2, 7, 0}, {-1, 1.9, 0}, {0, 1.1, 0}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    QCOMPARE(State().Points[i].x, expected[i].x);
    QCOMPARE(State().Points[i].y, expected[i].y);
  }
  // The fourth column is hidden and was not read.
  QCOMPARE(State().Points[3].x, 0.0);
  QCOMPARE(State().Points[3].y, 0.0);
}

void CommandsGuiTest::boxes_data() {
  QTest::addColumn<int>("row");
  // Only the index goes through the test's table; boxes() looks the case up by it, so a new case
  // needs just a row in kBoxCases.
  for (int row = 0; row < static_cast<int>(std::size(kBoxCases)); ++row) QTest::newRow(kBoxCases[row].name) << row;
}

void CommandsGuiTest::boxes() {
  QFETCH(int, row);
  const BoxCase& box = kBoxCases[row];
  for (const EditText& edit : box.edits) {
    SetEdit(Panel().findChild<QLineEdit*>(edit.edit), QString::fromUtf8(edit.text));
  }
  if (box.mouseClicks >= 0) {
    QTest::mouseClick(Panel().RadioButton2, Qt::LeftButton);
    // Two clicks land at (100, 200) and (150, 200); with zero the loop does nothing and the press
    // meets an empty set of points.
    for (int i = 0; i < box.mouseClicks; ++i) ClickImage({100 + 50 * i, 200});
    QCOMPARE(State().PointCount, box.mouseClicks);
  }

  BoxCatcher boxes;
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QCOMPARE(boxes.Seen().size(), std::size_t{1});
  const SeenBox& seen = boxes.Seen().front();
  QCOMPARE(seen.text, QString::fromUtf8(box.boxText));
  QCOMPARE(seen.icon, box.icon);
  QCOMPARE(seen.title, QStringLiteral("Aproximace"));
  QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

  // The message also discards the clicked points, so the next attempt starts from none.
  if (box.mouseClicks >= 0) QCOMPARE(State().PointCount, 0);
  if (box.surfaceLeftWhite) {
    QCOMPARE(CountColor(State().Image, kWhite), 500 * 500);
  } else {
    QVERIFY(CountColor(State().Image, kAxisColor) > 0);
  }
  QVERIFY(ShowsSurface(*Image(), State().Image));
}

void CommandsGuiTest::programGoesOnAfterTheErrorBox() {
  SetEdit(Panel().EditX2, "-3");
  {
    // The inner scope ends this catcher before the second one is made, so the box of the failed
    // press is not counted against the good one.
    BoxCatcher boxes;
    QTest::mouseClick(Panel().Button3, Qt::LeftButton);
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
  }
  SetEdit(Panel().EditX2, "3");
  BoxCatcher boxes;
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QVERIFY(boxes.Seen().empty());
  QVERIFY(CountColor(State().Image, kFunctionColor) > 0);
  QVERIFY(Panel().isVisible());
  QVERIFY(Plot().isVisible());
}

void CommandsGuiTest::clicksStorePoints_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QPoint>("at");
  QTest::newRow("left button") << int(Qt::LeftButton) << QPoint(120, 300);
  QTest::newRow("right button") << int(Qt::RightButton) << QPoint(120, 300);
  QTest::newRow("middle button") << int(Qt::MiddleButton) << QPoint(120, 300);
  // The click must be stored even where its marker is not drawn.
  QTest::newRow("near the corner, no marker") << int(Qt::LeftButton) << QPoint(1, 1);
  QTest::newRow("last pixel") << int(Qt::RightButton) << QPoint(499, 499);
}

void CommandsGuiTest::clicksStorePoints() {
  QFETCH(int, button);
  QFETCH(QPoint, at);
  ClickImage({250, 428});
  ClickImage(at, Qt::MouseButton(button));
  QCOMPARE(State().PointCount, 2);
  // The origin's pixel: its world position, its marker one row up.
  QCOMPARE(State().Points[0].x, 0.0);
  // QCOMPARE allows doubles a relative difference of about 1e-12, so this passes for values next
  // to 0.008, while the 0.0 above has no such slack.
  QCOMPARE(State().Points[0].y, 0.007999999999999773);
  QVERIFY(State().Image.Pixel(250, 427) == kMouseMarkerColor);
  QCOMPARE(State().Points[1].x, State().Map.WorldX(at.x()));
  QCOMPARE(State().Points[1].y, State().Map.WorldY(at.y()));
  QVERIFY(!program().GetSession().ImageRepaint().RepaintDue());
  QVERIFY(ShowsSurface(*Image(), State().Image));
}

void CommandsGuiTest::clicksThenConstructInMouseMode() {
  QTest::mouseClick(Panel().RadioButton2, Qt::LeftButton);
  for (const QPoint at : {QPoint(100, 100), QPoint(250, 300), QPoint(400, 150)}) ClickImage(at);
  BoxCatcher boxes;
  QTest::mouseClick(Panel().Button3, Qt::LeftButton);
  QVERIFY(boxes.Seen().empty());
  // Three points are enough here, where two end in the message box, and a successful construction
  // keeps them.
  QCOMPARE(State().PointCount, 3);  // the fitted layer is not ticked
  // The picture is drawn anew, with the clicked points now in the table's marker colour.
  QCOMPARE(CountColor(State().Image, kMouseMarkerColor), 0);
  QVERIFY(CountColor(State().Image, kTableMarkerColor) > 0);
}

void CommandsGuiTest::clickWithPointsFullChangesNothing() {
  // The count is set directly instead of clicking until the buffer is full; the next click must
  // then neither add a point nor draw a marker.
  State().PointCount = kBufferSize;
  const std::vector<std::uint8_t> before = BytesOf(State().Image);
  ClickImage({200, 200});
  QCOMPARE(State().PointCount, kBufferSize);
  QVERIFY(BytesOf(State().Image) == before);
}

void CommandsGuiTest::clearDrawsTheStoredWindow() {
  const std::vector<std::uint8_t> atStart = BytesOf(State().Image);
  ClickImage({200, 200});
  ClickImage({300, 300});
  // Makes sure the clicks did change the picture; otherwise the equality after the clear would
  // prove nothing.
  QVERIFY(BytesOf(State().Image) != atStart);
  SetEdit(Panel().EditX1, "-10");
  SetEdit(Panel().EditX2, "10");
  SetEdit(Panel().EditY1, "-10");
  SetEdit(Panel().EditY2, "10");
  QTest::mouseClick(Panel().Button1, Qt::LeftButton);
  // The fields now say -10 to 10, yet the picture equals the one at the start: the clear draws
  // with the stored window and does not read the edits.
  QVERIFY(BytesOf(State().Image) == atStart);
  QCOMPARE(State().PointCount, 0);
  QVERIFY(ShowsSurface(*Image(), State().Image));
  // The next click is the first point again.
  ClickImage({250, 428});
  QCOMPARE(State().PointCount, 1);
  QCOMPARE(State().Points[0].x, 0.0);
}

void CommandsGuiTest::closingThePanelOnlyHidesIt() {
  const int code = RunEventLoop([this] { Panel().close(); }, 300);
  // The expected result is kLoopStillRunning, not an exit code: hiding the panel must leave the
  // event loop going and the plot on screen.
  QCOMPARE(code, kLoopStillRunning);
  QVERIFY(!Panel().isVisible());
  QVERIFY(Plot().isVisible());
}

void CommandsGuiTest::closingThePlotEndsTheProgram() {
  const int code = RunEventLoop([this] { Plot().close(); }, 3000);
  QCOMPARE(code, 0);
  QVERIFY(!Plot().isVisible());
}

void CommandsGuiTest::konecEndsTheProgram() {
  BoxCatcher boxes;
  // The press is handed to RunEventLoop instead of being made beforehand, because in Qt a request
  // to quit has no effect on a loop that has not started.
  const int code = RunEventLoop([this] { QTest::mouseClick(Panel().Button2, Qt::LeftButton); }, 3000);
  QCOMPARE(code, 0);
  QVERIFY(boxes.Seen().empty());
}

}  // namespace aprox::test

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the definition.
QTEST_MAIN(aprox::test::CommandsGuiTest)
#include "commands_gui_test.moc"
