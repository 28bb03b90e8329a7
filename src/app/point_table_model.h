// The cells of the point table as the view sees them: a thin adapter over
// the session's PointGrid, which holds every text (hidden columns too) and
// the column rules. Sync shows the grid as it is now. A point's cell whose
// text is not wholly a number is shown in red, one that is empty on pale
// red, with a tooltip and accessible description saying why (its Note).
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include "panel/point_grid.h"

namespace aprox {

class PointTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kRowCount = PointGrid::kRowCount;
  // The most columns the table takes; a larger count is cut to it.
  static constexpr int kMaxColCount = kMaxGridColCount;

  explicit PointTableModel(PointGrid& grid, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int ColCount() const { return shownCols_; }
  int FixedCols() const { return fixedCols_; }
  // The grid's column count and cells, as they are now.
  void Sync();

  // Any column, shown or not; empty for a cell never written.
  QString Cell(int column, int row) const;
  void SetCell(int column, int row, const QString& text);

 signals:
  // The user edited a cell in place.
  void Edited();

 private:
  PointGrid& grid_;
  int shownCols_;
  int fixedCols_;
};

}  // namespace aprox
