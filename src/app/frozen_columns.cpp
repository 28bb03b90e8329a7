/*
 * Lays a second view of the same model over the left of a table to keep its first columns in
 * sight. Section sizes and the vertical position come from the table through signals, while wheel
 * events go back to it. The constructor does not set the geometry, so Place has to be called once
 * the table is laid out and after each change of its viewport or column widths.
 */
#include "frozen_columns.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace aprox {

FrozenColumns::FrozenColumns(QTableView& table, int count) : QTableView(&table), table_(table), count_(count) {
  setModel(table.model());
  // The same delegate draws the cells here as in the table; the edit signals
  // stay with the table, which owns every editor.
  setItemDelegate(table.itemDelegate());
  // setItemDelegate has just connected the delegate's signals to this view, so the disconnect has
  // to come after it.
  QObject::disconnect(table.itemDelegate(), nullptr, this, nullptr);

  setFocusPolicy(Qt::NoFocus);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(NoSelection);
  setAutoScroll(false);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setShowGrid(table.showGrid());
  setGridStyle(table.gridStyle());
  setWordWrap(table.wordWrap());
  for (auto [mine, theirs] :
       {std::pair{horizontalHeader(), table.horizontalHeader()}, std::pair{verticalHeader(), table.verticalHeader()}}) {
    mine->hide();
    mine->setMinimumSectionSize(theirs->minimumSectionSize());
    mine->setDefaultSectionSize(theirs->defaultSectionSize());
    mine->setSectionResizeMode(QHeaderView::Fixed);
    connect(theirs, &QHeaderView::sectionResized, mine,
            [mine](int section, int, int size) { mine->resizeSection(section, size); });
  }
  HideFrom(count_, model()->columnCount() - 1);
  // With count_ 2, inserting columns 0 to 4 into an empty model hides 2 to 4.
  connect(model(), &QAbstractItemModel::columnsInserted, this,
          [this](const QModelIndex&, int first, int last) { HideFrom(std::max(first, count_), last); });

  // The rows follow the table's vertical scroll bar.
  connect(table.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  // A scroll bar clamps a value outside its range, so the table's value is set again once this
  // view's range has changed.
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
          [this] { verticalScrollBar()->setValue(table_.verticalScrollBar()->value()); });

  // The viewport and this view are both children of the table, which lets them be stacked against
  // each other.
  table.viewport()->stackUnder(this);
  setVisible(count_ > 0);
}

void FrozenColumns::HideFrom(int first, int last) {
  for (int column = first; column <= last; ++column) setColumnHidden(column, true);
}

void FrozenColumns::SetCount(int count) {
  if (count == count_) return;
  count_ = count;
  for (int column = 0; column < model()->columnCount(); ++column) setColumnHidden(column, column >= count_);
  setVisible(count_ > 0);
  Place();
}

int FrozenColumns::CoveredWidth() const {
  if (count_ <= 0) return 0;
  int width = 0;
  for (int column = 0; column < count_; ++column) width += table_.columnWidth(column);
  // Columns of 80 and 120 cover 200, but only 150 in a viewport 150 wide.
  return std::min(width, table_.viewport()->width());
}

void FrozenColumns::Place() {
  const QRect area = table_.viewport()->geometry();
  setGeometry(area.left(), area.top(), CoveredWidth(), area.height());
}

// The table scrolls itself, and its scroll bar's valueChanged then brings this view along.
void FrozenColumns::wheelEvent(QWheelEvent* event) { QCoreApplication::sendEvent(table_.viewport(), event); }

}  // namespace aprox
