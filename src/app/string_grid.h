// The point table: two rows of texts, edited in place, with fixed label
// columns on the left drawn in the button-face colour.
#pragma once

#include <QTableView>

#include "point_table_model.h"

namespace aprox {

class TStringGrid : public QTableView {
  Q_OBJECT

 public:
  static constexpr int kDefaultColWidth = 64;
  static constexpr int kDefaultRowHeight = 24;

  explicit TStringGrid(int colCount, QWidget* parent = nullptr);

  int ColCount() const { return model_.ColCount(); }
  // A count of 0 or less becomes 1; when the count reaches the fixed
  // columns, the fixed-column count drops to one less than the count.
  void SetColCount(long long count);
  int FixedCols() const { return model_.FixedCols(); }
  QString Cells(int column, int row) const { return model_.Cell(column, row); }
  void SetCells(int column, int row, const QString& text) { model_.SetCell(column, row, text); }

 private:
  // Keeps the cursor on a cell that is not fixed, as a grid always has one.
  void KeepCurrentCell();

  PointTableModel model_;
};

}  // namespace aprox
