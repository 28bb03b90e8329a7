// The fixed columns of a table drawn over its left edge, so that they stay in
// view while the other columns scroll sideways under them.
#pragma once

#include <QTableView>

namespace aprox {

// A second view over the table's model, drawn through the table's delegate,
// laid over the left of the table's viewport. It shows only the fixed
// columns, never scrolls sideways and follows the table's rows. It takes
// neither the focus nor an edit; the wheel over it scrolls the table.
class FrozenColumns : public QTableView {
  Q_OBJECT

 public:
  FrozenColumns(QTableView& table, int count);

  // Shows the first count columns; a count of 0 hides the view.
  void SetCount(int count);
  // The width the fixed columns cover in the table's viewport.
  int CoveredWidth() const;
  // Lays the view over the table's viewport again (after a resize, a new
  // column width or a scroll bar that came or went).
  void Place();

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  void HideFrom(int first, int last);

  QTableView& table_;
  int count_;
};

}  // namespace aprox
