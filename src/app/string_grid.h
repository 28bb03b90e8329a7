// The point table: two rows of texts, edited in place, with fixed label
// columns on the left drawn in the button-face colour that stay in view while
// the other columns scroll sideways. Its cells are the session's PointGrid.
#pragma once

#include <QTableView>

#include "point_table_model.h"

namespace aprox {

class FrozenColumns;

class TStringGrid : public QTableView {
  Q_OBJECT

 public:
  static constexpr int kDefaultColWidth = 64;
  static constexpr int kDefaultRowHeight = 24;

  explicit TStringGrid(PointGrid& grid, QWidget* parent = nullptr);

  using QTableView::edit;

  int ColCount() const { return model_.ColCount(); }
  // Shows the grid's column count, fixed columns and cells as they are now.
  void Sync();
  int FixedCols() const { return model_.FixedCols(); }
  QString Cells(int column, int row) const { return model_.Cell(column, row); }
  // Ends the wait that a click on the current cell starts before opening its
  // editor: the cell has just been filled otherwise (a paste).
  void EndClickWait();
  void SetCells(int column, int row, const QString& text) { model_.SetCell(column, row, text); }

  // A fixed cell stays where it is drawn, at the left edge, however far the
  // other columns have scrolled.
  QRect visualRect(const QModelIndex& index) const override;
  // Brings the cell into view to the right of the fixed columns.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 signals:
  // The user edited a cell in place.
  void CellEdited();

 protected:
  bool event(QEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void updateGeometries() override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  // Keeps the cursor on a cell that is not fixed, as a grid always has one.
  void KeepCurrentCell();
  // Whether the cursor is on the last cell (forward) or on the first cell
  // that is not fixed (backward), where Tab leaves the table.
  bool AtEdge(bool forward) const;

  PointTableModel model_;
  FrozenColumns* frozen_ = nullptr;
};

}  // namespace aprox
