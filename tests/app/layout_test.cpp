// The two windows as they stand after start-up: every control's name, place,
// text, state and font, the focus order, the sample table, the swatches, the
// plot's size and cursor.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "colour_shape.h"
#include "program_fixture.h"
#include "spin_edit.h"
#include "string_grid.h"

namespace aprox::test {

namespace {

// Font expected of a control: Panel is the 10 pixel regular face, Bold the 13 pixel bold one, and
// None skips the font check, as for the three shapes.
enum class Font { Panel, Bold, None };
// Stands beside true and false in the checked column. These convert to 1 and 0, so -1 cannot be
// mistaken for either.
constexpr int kNotCheckable = -1;

// One row of the expected layout. The name serves as the object name to look up and as the tag of
// the test row; the geometry is in the panel's own coordinates, because the controls are looked up
// as its direct children.
struct ExpectedControl {
  const char* name;
  const char* className;
  const char* text;
  QRect geometry;
  // 1 for checked, 0 for unchecked, or kNotCheckable, which leaves the state untested.
  int checked;
  Font font;
};

// Both the row-by-row test and the overlap test read this table, so a control added here is
// covered by both. The texts are UTF-8 and must be decoded with fromUtf8 before they are compared.
const ExpectedControl kControls[] = {
    {"Label1", "QLabel", "počet bodů", {416, 88, 79, 16}, kNotCheckable, Font::Bold},
    {"Label2", "QLabel", "f(x)=", {8, 64, 30, 16}, kNotCheckable, Font::Bold},
    {"Label3", "QLabel", "D(f) =", {8, 86, 38, 16}, kNotCheckable, Font::Bold},
    {"Label4", "QLabel", "Měřítko pro graf:", {40, 110, 114, 16}, kNotCheckable, Font::Bold},
    {"Label5", "QLabel", "<x1;x2> ", {8, 130, 55, 16}, kNotCheckable, Font::Bold},
    {"Label6", "QLabel", "<y1;y2> ", {8, 154, 57, 16}, kNotCheckable, Font::Bold},
    {"Label7", "QLabel", "body zadány", {400, 110, 90, 16}, kNotCheckable, Font::Bold},
    {"Label8", "QLabel", "Sestroj", {224, 86, 50, 16}, kNotCheckable, Font::Bold},
    {"Shape1", "aprox::TShape", "", {192, 114, 25, 13}, kNotCheckable, Font::None},
    {"Shape2", "aprox::TShape", "", {192, 130, 25, 13}, kNotCheckable, Font::None},
    {"Shape3", "aprox::TShape", "", {192, 146, 25, 13}, kNotCheckable, Font::None},
    {"Label9", "QLabel", "stupeň polynomu", {272, 160, 118, 16}, kNotCheckable, Font::Bold},
    {"SpinEdit1", "aprox::TSpinEdit", "5", {368, 88, 41, 22}, kNotCheckable, Font::Panel},
    {"Button1", "QPushButton", "Vymaž graf", {608, 116, 97, 25}, kNotCheckable, Font::Bold},
    {"Button2", "QPushButton", "Konec", {608, 144, 97, 25}, kNotCheckable, Font::Bold},
    {"Button3", "QPushButton", "Konstrukce", {608, 88, 97, 25}, kNotCheckable, Font::Bold},
    {"StringGrid1", "aprox::TStringGrid", "", {8, 0, 697, 57}, kNotCheckable, Font::Panel},
    {"Edit1", "QLineEdit", "1.00*x^2-0.02*x+1.00", {64, 64, 641, 21}, kNotCheckable, Font::Panel},
    {"EditDX1", "QLineEdit", "-3", {64, 86, 57, 21}, kNotCheckable, Font::Panel},
    {"EditDX2", "QLineEdit", "3", {128, 86, 57, 21}, kNotCheckable, Font::Panel},
    {"EditX1", "QLineEdit", "-3", {64, 130, 57, 21}, kNotCheckable, Font::Panel},
    {"EditX2", "QLineEdit", "3", {128, 130, 57, 21}, kNotCheckable, Font::Panel},
    {"EditY1", "QLineEdit", "-1", {64, 154, 57, 21}, kNotCheckable, Font::Panel},
    {"EditY2", "QLineEdit", "6", {128, 154, 57, 21}, kNotCheckable, Font::Panel},
    {"RadioButton1", "QRadioButton", "tabulkou", {408, 128, 89, 17}, true, Font::Bold},
    {"RadioButton2", "QRadioButton", "myší", {408, 144, 73, 17}, false, Font::Bold},
    {"CheckBox1", "QCheckBox", "zadané body", {224, 104, 121, 17}, true, Font::Bold},
    {"CheckBox2", "QCheckBox", "zadanou funkci", {224, 120, 121, 17}, true, Font::Bold},
    {"CheckBox3", "QCheckBox", "m. nejmenších čtverců", {224, 136, 177, 17}, false, Font::Bold},
    {"SpinEdit2", "aprox::TSpinEdit", "2", {224, 160, 41, 22}, kNotCheckable, Font::Panel},
};

// Tries each kind of control in turn, since the text has no common accessor in QWidget. Shapes and
// the grid match none and give a null string, which QString compares as equal to the empty text in
// their rows.
QString TextOf(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* spin = qobject_cast<const TSpinEdit*>(control)) return spin->Text();
  return {};
}

// The part of a control that must stay clear: a label's caption (its
// trailing blank aside), otherwise the whole control.
QRect InkOf(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) {
    // The blank matters: Label6 is 57 wide from x = 8 and so covers columns 8 to 64, while EditY1
    // starts at column 64. Measured with its blank, the label would count as overlapping the edit.
    const int width = label->fontMetrics().horizontalAdvance(label->text().trimmed());
    return {label->pos(), QSize(width, label->height())};
  }
  return control->geometry();
}

// Where the caption of a check box or radio button starts.
int CaptionLeft(const QAbstractButton* button) {
  // The indicator's size and the gap after it belong to the style, so the style is asked for the
  // contents rectangle. initFrom supplies the button's rectangle, state and font metrics, on which
  // the answer depends.
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
  return button->style()
      ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button)
      .left();
}

}  // namespace

// The inherited init and cleanup slots run around each test function, and around each data row of
// control, so a click or focus change made in one test does not reach the next.
class LayoutTest : public ProgramTest {
  Q_OBJECT

 private slots:

  void control_data();
  void control();
  void captionsFitAndNothingOverlaps();
  void windows();
  void swatches();
  void sampleTable();
  void startingState();
  void focusOrder();
  void onlyTheCheckedRadioButtonIsATabStop();
};

void LayoutTest::control_data() {
  QTest::addColumn<int>("row");
  // Only the index travels through the data table; control() looks the row up again in kControls,
  // so the struct need not be a type QTest can store.
  for (int row = 0; row < static_cast<int>(std::size(kControls)); ++row) {
    QTest::newRow(kControls[row].name) << row;
  }
}

void LayoutTest::control() {
  QFETCH(int, row);
  const ExpectedControl& expected = kControls[row];
  // Restricting the search to direct children also makes sure that geometry(), which is relative
  // to the parent, can be compared with the table.
  auto* control = Panel().findChild<QWidget*>(expected.name, Qt::FindDirectChildrenOnly);
  QVERIFY(control);
  // Compares the exact class name with its namespace, so a plain Qt widget put in place of one of
  // the program's own classes fails here.
  QCOMPARE(control->metaObject()->className(), expected.className);
  QCOMPARE(TextOf(control), QString::fromUtf8(expected.text));
  if (qobject_cast<QLabel*>(control)) {
    // A label may grow to its caption's width, never shrink or move.
    QCOMPARE(control->pos(), expected.geometry.topLeft());
    QCOMPARE(control->height(), expected.geometry.height());
    QVERIFY(control->width() >= expected.geometry.width());
  } else {
    QCOMPARE(control->geometry(), expected.geometry);
  }
  if (expected.checked != kNotCheckable) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    QVERIFY(button);
    QCOMPARE(button->isChecked(), expected.checked == 1);
  }
  if (expected.font != Font::None) {
    // QFontInfo describes the font actually in use, not the one requested, so a substitute for a
    // missing family is noticed.
    const QFontInfo font(control->font());
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans Condensed"));
    QCOMPARE(font.pixelSize(), expected.font == Font::Bold ? 13 : 10);
    QCOMPARE(font.bold(), expected.font == Font::Bold);
  }
  QVERIFY(control->isVisible());
}

void LayoutTest::captionsFitAndNothingOverlaps() {
  std::vector<QWidget*> controls;
  for (const ExpectedControl& expected : kControls) {
    controls.push_back(Panel().findChild<QWidget*>(expected.name, Qt::FindDirectChildrenOnly));
  }
  for (QWidget* control : controls) {
    // The order of the branches counts: check boxes and radio buttons are taken by isCheckable(),
    // and the ordinary push buttons fall through to the last branch. Edits, shapes, spin edits and
    // the grid match none.
    if (auto* label = qobject_cast<QLabel*>(control)) {
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text().trimmed()) <= label->width(),
               qPrintable(label->objectName()));
    } else if (auto* check = qobject_cast<QAbstractButton*>(control); check && check->isCheckable()) {
      QVERIFY2(CaptionLeft(check) + check->fontMetrics().horizontalAdvance(check->text()) <= check->width(),
               qPrintable(check->objectName()));
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      // Leaves 8 pixels for the frame, 4 on each side of a centred caption: a button 97 wide can
      // hold a caption of up to 89.
      QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
               qPrintable(button->objectName()));
    }
  }
  // Labels may have grown; the other controls are where the layout puts them.
  for (QWidget* label : controls) {
    if (!qobject_cast<QLabel*>(label)) continue;
    for (QWidget* other : controls) {
      // Both rectangles are in panel coordinates, so they can be intersected directly. A label is
      // not compared with itself, as it would always meet its own rectangle.
      QVERIFY2(other == label || !InkOf(label).intersects(InkOf(other)),
               qPrintable(label->objectName() + " overlaps " + other->objectName()));
    }
  }
}

void LayoutTest::windows() {
  TControl_Panel& panel = Panel();
  TDraw2D& plot = Plot();
  QCOMPARE(panel.windowTitle(), QStringLiteral("Metoda nejmenších čtverců"));
  QCOMPARE(plot.windowTitle(), QStringLiteral("Aproximace funkce polynomem"));
  QCOMPARE(panel.pos(), QPoint(54, 73));
  QCOMPARE(plot.pos(), QPoint(57, 293));
  QVERIFY(panel.isVisible());
  QVERIFY(plot.isVisible());
  QVERIFY(panel.isActiveWindow());

  // The smallest size that holds the layout: the table ends at 8 + 697 = 705 across, and SpinEdit2
  // ends at 160 + 22 = 182 down.
  QVERIFY(panel.width() >= 705 && panel.height() >= 182);
  // Checked apart from the fixed minimum because a label widened by its caption could reach past
  // it.
  QVERIFY(panel.rect().contains(panel.childrenRect()));

  QCOMPARE(plot.size(), QSize(500, 500));
  QCOMPARE(plot.Panel1->objectName(), QStringLiteral("Panel1"));
  QCOMPARE(plot.Panel1->geometry(), QRect(0, 0, 500, 500));
  QCOMPARE(plot.Image1->objectName(), QStringLiteral("Image1"));
  QCOMPARE(plot.Image1->parentWidget(), plot.Panel1);
  QCOMPARE(plot.Image1->geometry(), QRect(0, 0, 500, 500));
  QCOMPARE(plot.Image1->cursor().shape(), Qt::CrossCursor);
  QCOMPARE(plot.palette().color(QPalette::Window), QColor(Qt::white));
}

// Grabs each shape and samples its outline and fill. A 25 by 13 grab has corners at (0, 0) and
// (24, 12), and the fill must begin one pixel inside, at (1, 1) and (23, 11), which pins the
// outline to a single pixel there.
void LayoutTest::swatches() {
  struct Swatch {
    TShape* shape;
    QColor fill;
  };
  const TControl_Panel& panel = Panel();
  for (const Swatch& swatch : {Swatch{panel.Shape1, QColor(0, 128, 0)}, Swatch{panel.Shape2, QColor(255, 0, 0)},
                               Swatch{panel.Shape3, QColor(0, 0, 255)}}) {
    const QImage shown = swatch.shape->grab().toImage();
    const int right = shown.width() - 1;
    const int bottom = shown.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
      QCOMPARE(shown.pixelColor(corner), QColor(Qt::black));
    }
    QCOMPARE(shown.pixelColor(1, 1), swatch.fill);
    QCOMPARE(shown.pixelColor(right - 1, bottom - 1), swatch.fill);
  }
}

void LayoutTest::sampleTable() {
  TStringGrid* grid = Panel().StringGrid1;
  // One fixed heading column and five points, the number SpinEdit1 shows at the start. The grid's
  // own count and its model's must agree.
  QCOMPARE(grid->ColCount(), 6);
  QCOMPARE(grid->model()->columnCount(), 6);
  QCOMPARE(grid->model()->rowCount(), 2);
  QCOMPARE(grid->FixedCols(), 1);
  const QStringList rows[] = {{"x(i)", "-2", "-1", "0", "1", "2"}, {"y(i)", "5.1", "1.9", "1.1", "2.1", "4.9"}};
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 6; ++column) {
      QCOMPARE(grid->model()->index(row, column).data().toString(), rows[row][column]);
    }
  }
  // The heading cell is read-only, while the last value cell can be edited.
  QVERIFY(!(grid->model()->index(0, 0).flags() & Qt::ItemIsEditable));
  QVERIFY(grid->model()->index(1, 5).flags() & Qt::ItemIsEditable);
  QCOMPARE(grid->columnWidth(3), 64);
  QCOMPARE(grid->rowHeight(1), 24);
  QVERIFY(grid->horizontalHeader()->isHidden());
  QVERIFY(grid->verticalHeader()->isHidden());
  QVERIFY(grid->showGrid());
}

void LayoutTest::startingState() {
  const ProgramState& state = State();
  QCOMPARE(Panel().SpinEdit1->Value(), 5);
  QCOMPARE(Panel().SpinEdit2->Value(), 2);
  QCOMPARE(state.GraphX1, -3.0);
  QCOMPARE(state.GraphX2, 3.0);
  QCOMPARE(state.GraphY1, -1.0);
  QCOMPARE(state.GraphY2, 6.0);
  // The table already shows five points, but none have been taken into the state yet.
  QCOMPARE(state.PointCount, 0);
  // The inner parentheses keep the macro from splitting its argument at the commas in the braces.
  QVERIFY(state.FitColor == (Rgb{0, 0, 200}));
  // No repaint may be pending, or the picture on screen could lag behind the surface it is
  // compared with below.
  QVERIFY(!program().GetSession().ImageRepaint().RepaintDue());
  // White with the red axes, as the image shows it.
  QVERIFY(ShowsSurface(*Plot().Image1, state.Image));
  // With x from -3 to 3 over 500 pixels, x = 0 falls at column 250. With y from -1 to 6, y = 0
  // lies 6/7 of the way down, at 428.6, hence row 428. The point (100, 100) is off both axes.
  QVERIFY(state.Image.Pixel(250, 100) == kAxisColor);
  QVERIFY(state.Image.Pixel(100, 428) == kAxisColor);
  QVERIFY(state.Image.Pixel(100, 100) == kWhite);
}

void LayoutTest::focusOrder() {
  TControl_Panel& panel = Panel();
  panel.SpinEdit1->setFocus(Qt::OtherFocusReason);
  // Retries while events are processed, as focus may arrive only after the window system has
  // answered.
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel.SpinEdit1));

  // Sends Tab to whichever widget has the focus, so each call continues from the previous one and
  // the first broken link in the chain is the one reported.
  const auto tabTo = [&panel](QWidget* expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == expected;
  };
  for (QWidget* next :
       std::initializer_list<QWidget*>{panel.Button1, panel.Button2, panel.Button3, panel.StringGrid1}) {
    QVERIFY2(tabTo(next), qPrintable(next->objectName()));
  }
  // Inside the table Tab goes from cell to cell.
  const QModelIndex before = panel.StringGrid1->currentIndex();
  QTest::keyClick(panel.StringGrid1, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel.StringGrid1));
  QVERIFY(panel.StringGrid1->currentIndex() != before);
  // Column 0 holds the fixed headings, which Tab must not enter.
  QVERIFY(panel.StringGrid1->currentIndex().column() >= 1);

  // Tab does not leave the table, so a click starts the second half of the chain. That half skips
  // the unchecked RadioButton2 and ends at SpinEdit1, where the test began.
  QTest::mouseClick(panel.Edit1, Qt::LeftButton);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel.Edit1));
  for (QWidget* next : std::initializer_list<QWidget*>{
           panel.EditDX1, panel.EditDX2, panel.EditX1, panel.EditX2, panel.EditY1, panel.EditY2, panel.RadioButton1,
           panel.CheckBox1, panel.CheckBox2, panel.CheckBox3, panel.SpinEdit2, panel.SpinEdit1}) {
    QVERIFY2(tabTo(next), qPrintable(next->objectName()));
  }
}

// Moves the check to the second radio button and shows that the tab stop moves with it: from
// EditY2 Tab reaches RadioButton2, and the next Tab goes on to CheckBox1 without visiting
// RadioButton1.
void LayoutTest::onlyTheCheckedRadioButtonIsATabStop() {
  TControl_Panel& panel = Panel();
  QTest::mouseClick(panel.RadioButton2, Qt::LeftButton);
  QVERIFY(panel.RadioButton2->isChecked());
  QVERIFY(!panel.RadioButton1->isChecked());
  panel.EditY2->setFocus(Qt::OtherFocusReason);
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel.EditY2));
  QTest::keyClick(panel.EditY2, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel.RadioButton2));
  QTest::keyClick(panel.RadioButton2, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel.CheckBox1));
}

}  // namespace aprox::test

// The generated moc code is included after this because the Q_OBJECT class is defined in a source
// file, not a header.
QTEST_MAIN(aprox::test::LayoutTest)
#include "layout_test.moc"
