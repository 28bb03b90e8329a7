#include "string_grid.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace aprox {

namespace {

// Draws a fixed cell (one without flags) in the button-face colour with
// ordinary text.
class FixedCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(index.flags() & Qt::ItemIsEnabled)) {
      option->state |= QStyle::State_Enabled;
      option->palette.setCurrentColorGroup(QPalette::Normal);
      option->backgroundBrush = option->palette.button();
    }
  }
};

}  // namespace

TStringGrid::TStringGrid(int colCount, QWidget* parent)
    : QTableView(parent), model_(colCount, /*fixedCols=*/1) {
  setModel(&model_);
  setItemDelegate(new FixedCellDelegate(this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(kDefaultColWidth);
  verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setShowGrid(true);
  setGridStyle(Qt::SolidLine);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
  setTabKeyNavigation(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWordWrap(false);
  KeepCurrentCell();
}

void TStringGrid::SetColCount(long long count) {
  model_.SetColCount(count);
  KeepCurrentCell();
}

void TStringGrid::KeepCurrentCell() {
  if (currentIndex().isValid() && currentIndex().column() >= FixedCols()) return;
  setCurrentIndex(model_.index(0, FixedCols()));
}

}  // namespace aprox
