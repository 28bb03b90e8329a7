// The cells of the point table: plain storage of texts by column and row,
// shown through a column count that may hide columns without losing them.
// A point's cell whose text is not wholly a number is shown in red, one
// that is empty on pale red, with a tooltip and accessible description
// saying why.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

namespace aprox {

class PointTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kRowCount = 2;
  // The most columns the table takes; a larger count is cut to it.
  static constexpr int kMaxColCount = 1000;

  explicit PointTableModel(int colCount, int fixedCols, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int ColCount() const { return colCount_; }
  int FixedCols() const { return fixedCols_; }
  // A count of 0 or less becomes 1; when the count reaches the fixed
  // columns, the fixed-column count drops to one less than the count.
  void SetColCount(long long count);

  // Any column, shown or not; empty for a cell never written.
  QString Cell(int column, int row) const;
  void SetCell(int column, int row, const QString& text);

 private:
  bool Stored(int column, int row) const;

  int colCount_;
  int fixedCols_;
  std::vector<std::array<QString, kRowCount>> cells_;  // grows, never shrinks
};

}  // namespace aprox
