// The point table as a grid: the label column stays at the left edge while
// the points scroll sideways, typed keys reach the cell however soon they
// follow a click, Tab and Shift+Tab leave the table at its ends, and F2 stays
// the table's own key.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <vector>

#include "program_fixture.h"
#include "spin_edit.h"
#include "string_grid.h"

namespace aprox::test {

namespace {

// Types a point count over the whole text of the point-count field.
void TypePointCount(TSpinEdit* spin, const QString& text) {
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(8, spin->height() / 2));
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, text);
}

QPoint CellCentre(TStringGrid* grid, int row, int column) {
  return grid->visualRect(grid->model()->index(row, column)).center();
}

void ClickCell(TStringGrid* grid, int row, int column) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, row, column));
}

// Keys typed by the user go to the widget that has the focus at that moment
// (a cell's editor once typing has opened it); nothing waits between them.
void Type(const QString& text) {
  for (const QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

// The cell editor open on the table, if any.
QLineEdit* OpenEditor(TStringGrid* grid) {
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  return editor && editor->parentWidget() == grid->viewport() ? editor : nullptr;
}

// What the user sees of the label column: the first column's width at the
// left of the viewport, in the table's own pixels.
QImage LabelColumnPixels(TStringGrid* grid) {
  const QRect area(grid->viewport()->geometry().topLeft(), QSize(grid->columnWidth(0), grid->viewport()->height()));
  return grid->grab(area).toImage();
}

// Where assistive technology finds a cell, in screen pixels.
QRect AccessibleCell(TStringGrid* grid, int row, int column) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
  return cell ? cell->rect() : QRect();
}

// The current cell is wholly in view, to the right of the label column.
bool CurrentCellBesideLabels(TStringGrid* grid) {
  const QRect cell = grid->visualRect(grid->currentIndex());
  const int labels = grid->FixedCols() > 0 ? grid->columnWidth(0) : 0;
  return cell.left() >= labels && cell.right() < grid->viewport()->width();
}

}  // namespace

class GridTest : public ProgramTest {
  Q_OBJECT

 private slots:

  void labelColumnStaysPut_data();
  void labelColumnStaysPut();
  void currentCellScrollsBesideTheLabels();
  void withoutLabelColumnColumnZeroScrolls();
  void fastTyping_data();
  void fastTyping();
  void editorKeepsTheText_data();
  void editorKeepsTheText();
  void pasteIntoAnOpenEditor_data();
  void pasteIntoAnOpenEditor();
  void f2StaysWithTheTable();
  void focusOrderBothWays_data();
  void focusOrderBothWays();
  void tabLeavesAtTheEnds_data();
  void tabLeavesAtTheEnds();

 private:
  TStringGrid* Grid() { return Panel().StringGrid1; }
};

void GridTest::labelColumnStaysPut_data() {
  QTest::addColumn<QString>("scroll");
  QTest::newRow("End") << "End";
  QTest::newRow("scroll bar") << "scroll bar";
  QTest::newRow("Tab to the last cell") << "Tab";
}

void GridTest::labelColumnStaysPut() {
  QFETCH(QString, scroll);
  TStringGrid* grid = Grid();
  TypePointCount(Panel().SpinEdit1, "15");
  QCOMPARE(grid->ColCount(), 16);
  grid->setFocus(Qt::OtherFocusReason);
  QTRY_VERIFY(grid->horizontalScrollBar()->isVisible());
  QCOMPARE(grid->horizontalScrollBar()->value(), 0);
  const QImage pixels = LabelColumnPixels(grid);
  const QRect labelX = AccessibleCell(grid, 0, 0);
  const QRect labelY = AccessibleCell(grid, 1, 0);
  QVERIFY(labelX.isValid() && labelY.isValid());

  if (scroll == "End") {
    QTest::keyClick(grid, Qt::Key_End);
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, 15));
  } else if (scroll == "scroll bar") {
    QScrollBar* bar = grid->horizontalScrollBar();
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
    QCOMPARE(bar->value(), 1);
  } else {
    for (int i = 0; i < 29 && grid->currentIndex() != grid->model()->index(1, 15); ++i) {
      QTest::keyClick(grid, Qt::Key_Tab);
    }
    QCOMPARE(grid->currentIndex(), grid->model()->index(1, 15));
    // The rows scrolled up to bring the second one into view, and the label
    // column with them; it is compared with the rows back in place.
    const int up = grid->verticalHeader()->offset();
    QVERIFY(up > 0);
    QCOMPARE(AccessibleCell(grid, 1, 0).top(), AccessibleCell(grid, 1, 15).top());
    const QRect shown(0, 0, pixels.width(), pixels.height() - up);
    QCOMPARE(LabelColumnPixels(grid).copy(shown), pixels.copy(shown.translated(0, up)));
    grid->verticalScrollBar()->setValue(0);
  }
  // The first point column has gone under the labels, which stay.
  QVERIFY(grid->horizontalScrollBar()->value() > 0);
  QVERIFY(grid->visualRect(grid->model()->index(0, 1)).right() < grid->columnWidth(0));
  QCOMPARE(LabelColumnPixels(grid), pixels);
  QCOMPARE(AccessibleCell(grid, 0, 0), labelX);
  QCOMPARE(AccessibleCell(grid, 1, 0), labelY);
}

void GridTest::currentCellScrollsBesideTheLabels() {
  TStringGrid* grid = Grid();
  TypePointCount(Panel().SpinEdit1, "15");
  grid->setFocus(Qt::OtherFocusReason);
  const auto walk = [grid](Qt::Key key, int steps) {
    for (int i = 0; i < steps; ++i) {
      QTest::keyClick(grid, key);
      if (!CurrentCellBesideLabels(grid)) return false;
    }
    return true;
  };
  QVERIFY(walk(Qt::Key_Right, 14));
  QCOMPARE(grid->currentIndex(), grid->model()->index(0, 15));
  QVERIFY(walk(Qt::Key_Left, 14));
  QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
  QCOMPARE(grid->horizontalScrollBar()->value(), 0);
  QVERIFY(walk(Qt::Key_Tab, 29));
  QCOMPARE(grid->currentIndex(), grid->model()->index(1, 15));
  QVERIFY(walk(Qt::Key_Home, 1));
  QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
}

void GridTest::withoutLabelColumnColumnZeroScrolls() {
  TStringGrid* grid = Grid();
  TypePointCount(Panel().SpinEdit1, "0");
  QCOMPARE(grid->FixedCols(), 0);
  TypePointCount(Panel().SpinEdit1, "15");
  QCOMPARE(grid->ColCount(), 16);
  QCOMPARE(grid->FixedCols(), 0);
  grid->setCurrentIndex(grid->model()->index(1, 3));
  grid->setFocus(Qt::OtherFocusReason);
  QTRY_VERIFY(grid->horizontalScrollBar()->isVisible());
  const QImage pixels = LabelColumnPixels(grid);
  const QRect cell = AccessibleCell(grid, 0, 0);

  QTest::keyClick(grid, Qt::Key_End);
  QVERIFY(grid->horizontalScrollBar()->value() > 0);
  QVERIFY(grid->visualRect(grid->model()->index(0, 0)).right() < 0);
  QCOMPARE(AccessibleCell(grid, 0, 0),
           cell.translated(-grid->horizontalHeader()->offset(), -grid->verticalHeader()->offset()));
  QVERIFY(LabelColumnPixels(grid) != pixels);

  QTest::keyClick(grid, Qt::Key_Home);
  QCOMPARE(grid->currentIndex(), grid->model()->index(1, 0));
  QCOMPARE(grid->horizontalScrollBar()->value(), 0);
  QCOMPARE(AccessibleCell(grid, 0, 0), cell.translated(0, -grid->verticalHeader()->offset()));
}

void GridTest::fastTyping_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::newRow("the current cell") << 0 << 1;
  QTest::newRow("another cell") << 1 << 3;
}

void GridTest::fastTyping() {
  QFETCH(int, row);
  QFETCH(int, column);
  TStringGrid* grid = Grid();
  ClickCell(grid, row, column);
  Type("-7.25");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTRY_COMPARE(grid->Cells(column, row), QStringLiteral("-7.25"));
  QCOMPARE(grid->currentIndex(), grid->model()->index(row, column));
  // No editor opens later on the old text.
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
  QCOMPARE(grid->Cells(column, row), QStringLiteral("-7.25"));
}

void GridTest::editorKeepsTheText_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("click on the current cell") << "click";
  QTest::newRow("double click") << "double click";
  QTest::newRow("F2") << "F2";
}

void GridTest::editorKeepsTheText() {
  QFETCH(QString, how);
  TStringGrid* grid = Grid();
  if (how == "click") {
    ClickCell(grid, 0, 1);
  } else if (how == "double click") {
    // Through the window system: press, release, press, release.
    QTest::mouseDClick(Panel().windowHandle(), Qt::LeftButton, {},
                       grid->viewport()->mapTo(&Panel(), CellCentre(grid, 0, 1)));
  } else {
    grid->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grid, Qt::Key_F2);
  }
  QTRY_VERIFY(OpenEditor(grid));
  QCOMPARE(OpenEditor(grid)->text(), QStringLiteral("-2"));
  QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
}

void GridTest::pasteIntoAnOpenEditor_data() {
  QTest::addColumn<QString>("how");  // how the editor of cell (1, 0) was opened
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<bool>("toTable");
  // The point count and the cells from column 1 on after a paste to the table.
  QTest::addColumn<int>("count");
  QTest::addColumn<QStringList>("xs");
  QTest::addColumn<QStringList>("ys");
  // Twelve points under a line of names, decimal commas, as a spreadsheet copies them.
  QString block = QString::fromUtf8("čas\tteplota\n");
  QStringList xs;
  QStringList ys;
  for (int i = 0; i < 12; ++i) {
    block += QStringLiteral("%1\t%2,5\n").arg(i).arg(20 + i);
    xs << QString::number(i);
    ys << QStringLiteral("%1.5").arg(20 + i);
  }
  QTest::newRow("block at once after a click on the current cell")
      << "click, at once" << block << true << 12 << xs << ys;
  QTest::newRow("block after a click on the current cell") << "click" << block << true << 12 << xs << ys;
  QTest::newRow("block into the editor of F2") << "F2" << block << true << 12 << xs << ys;
  QTest::newRow("block after selecting the editor's text") << "F2, Ctrl+A" << block << true << 12 << xs << ys;
  // One cell copied from a spreadsheet, with its line end.
  QTest::newRow("spreadsheet cell into the editor of F2") << "F2"
                                                          << "2,5\n"
                                                          << true << 5 << QStringList{"2.5"} << QStringList{"5.1"};
  QTest::newRow("number into the editor") << "F2"
                                          << "7,5" << false << 5 << QStringList() << QStringList();
  QTest::newRow("block into a typed text") << "type" << block << false << 5 << QStringList() << QStringList();
}

// A block pasted into a cell editor that still holds the cell's own text
// fills the table as a paste on the cell does; anything else goes into the
// editor.
void GridTest::pasteIntoAnOpenEditor() {
  QFETCH(QString, how);
  QFETCH(QString, clipboard);
  QFETCH(bool, toTable);
  QFETCH(int, count);
  QFETCH(QStringList, xs);
  QFETCH(QStringList, ys);
  TStringGrid* grid = Grid();
  if (how.startsWith("click")) {
    ClickCell(grid, 0, 1);
  } else {
    grid->setFocus(Qt::OtherFocusReason);
    if (how == "type") {
      Type("3");
    } else {
      QTest::keyClick(grid, Qt::Key_F2);
    }
  }
  if (!how.endsWith("at once")) QTRY_VERIFY(OpenEditor(grid));
  if (how.endsWith("Ctrl+A")) QTest::keyClick(OpenEditor(grid), Qt::Key_A, Qt::ControlModifier);
  QApplication::clipboard()->setText(clipboard);
  BoxCatcher boxes;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  QVERIFY(boxes.Seen().empty());
  QCOMPARE(Panel().SpinEdit1->Text(), QString::number(count));
  if (toTable) {
    // No editor opens later on the pasted cell.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QVERIFY(!OpenEditor(grid));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
    QCOMPARE(grid->ColCount(), count + 1);
    for (int i = 0; i < xs.size(); ++i) {
      QCOMPARE(grid->Cells(i + 1, 0), xs[i]);
      QCOMPARE(grid->Cells(i + 1, 1), ys[i]);
    }
  } else {
    QLineEdit* editor = OpenEditor(grid);
    QVERIFY(editor);
    QVERIFY(editor->text().contains(clipboard.left(3)));
    QCOMPARE(grid->Cells(1, 0), QStringLiteral("-2"));
  }
}

void GridTest::f2StaysWithTheTable() {
  // The panel's own F2, the key of a window-wide command.
  QShortcut* shortcut = nullptr;
  for (QShortcut* candidate : Panel().findChildren<QShortcut*>()) {
    if (candidate->key() == QKeySequence(Qt::Key_F2)) shortcut = candidate;
  }
  QVERIFY(shortcut);
  QSignalSpy fired(shortcut, &QShortcut::activated);

  TStringGrid* grid = Grid();
  grid->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(grid, Qt::Key_F2);
  QLineEdit* editor = OpenEditor(grid);
  QVERIFY(editor);
  QCOMPARE(editor->text(), QStringLiteral("-2"));
  QTest::keyClick(editor, Qt::Key_F2);
  QCOMPARE(OpenEditor(grid), editor);
  QCOMPARE(fired.count(), 0);

  QTest::mouseClick(Panel().Edit1, Qt::LeftButton);
  QTest::keyClick(Panel().Edit1, Qt::Key_F2);
  QCOMPARE(fired.count(), 1);
}

void GridTest::focusOrderBothWays_data() {
  QTest::addColumn<bool>("forward");
  QTest::newRow("Tab") << true;
  QTest::newRow("Shift+Tab") << false;
}

void GridTest::focusOrderBothWays() {
  QFETCH(bool, forward);
  TControl_Panel& panel = Panel();
  TStringGrid* grid = Grid();
  struct Stop {
    QWidget* control;
    QModelIndex cell;  // in the table
  };
  std::vector<Stop> order;
  for (QWidget* control : {static_cast<QWidget*>(panel.SpinEdit1), static_cast<QWidget*>(panel.Button1),
                           static_cast<QWidget*>(panel.Button2), static_cast<QWidget*>(panel.Button3)}) {
    order.push_back({control, {}});
  }
  for (int row = 0; row < 2; ++row) {
    for (int column = 1; column < grid->ColCount(); ++column)
      order.push_back({grid, grid->model()->index(row, column)});
  }
  for (QWidget* control : std::initializer_list<QWidget*>{
           panel.Edit1, panel.EditDX1, panel.EditDX2, panel.EditX1, panel.EditX2, panel.EditY1, panel.EditY2,
           panel.RadioButton1, panel.CheckBox1, panel.CheckBox2, panel.CheckBox3, panel.SpinEdit2, panel.SpinEdit1}) {
    order.push_back({control, {}});
  }
  if (!forward) std::reverse(order.begin(), order.end());

  // The table is entered on the cell where its cursor stands: the first
  // cell going forward, the last going back.
  const auto entry = std::find_if(order.begin(), order.end(), [](const Stop& stop) { return stop.cell.isValid(); });
  grid->setCurrentIndex(entry->cell);
  panel.SpinEdit1->setFocus(Qt::OtherFocusReason);
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel.SpinEdit1));
  for (std::size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    const Stop& stop = order[i];
    const QString where = QStringLiteral("stop %1: %2").arg(i).arg(stop.control->objectName());
    QVERIFY2(QApplication::focusWidget() == stop.control, qPrintable(where));
    if (stop.cell.isValid()) QVERIFY2(grid->currentIndex() == stop.cell, qPrintable(where));
  }
}

void GridTest::tabLeavesAtTheEnds_data() {
  QTest::addColumn<bool>("labels");
  QTest::addColumn<bool>("forward");
  QTest::addColumn<bool>("inEditor");
  QTest::newRow("Tab at the last cell") << true << true << false;
  QTest::newRow("Shift+Tab at the first cell") << true << false << false;
  QTest::newRow("Tab in the editor of the last cell") << true << true << true;
  QTest::newRow("Shift+Tab in the editor of the first cell") << true << false << true;
  QTest::newRow("no label column: Tab at the last cell") << false << true << true;
  QTest::newRow("no label column: Shift+Tab at the first cell") << false << false << true;
}

void GridTest::tabLeavesAtTheEnds() {
  QFETCH(bool, labels);
  QFETCH(bool, forward);
  QFETCH(bool, inEditor);
  TStringGrid* grid = Grid();
  if (!labels) {
    TypePointCount(Panel().SpinEdit1, "0");
    TypePointCount(Panel().SpinEdit1, "3");
    QCOMPARE(grid->FixedCols(), 0);
  }
  const QModelIndex cell =
      forward ? grid->model()->index(1, grid->ColCount() - 1) : grid->model()->index(0, grid->FixedCols());
  grid->setCurrentIndex(cell);
  grid->setFocus(Qt::OtherFocusReason);
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
  if (inEditor) {
    Type("8");
    QVERIFY(OpenEditor(grid));
  }
  QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), forward ? static_cast<QWidget*>(Panel().Edit1) : Panel().Button3);
  QCOMPARE(grid->currentIndex(), cell);
  if (inEditor) QCOMPARE(grid->Cells(cell.column(), cell.row()), QStringLiteral("8"));
}

}  // namespace aprox::test

QTEST_MAIN(aprox::test::GridTest)
#include "grid_test.moc"
