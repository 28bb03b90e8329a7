#include "point_table_model.h"

#include <QBrush>
#include <algorithm>
#include <string>

#include "base/number_note.h"
#include "number_marks.h"
#include "real.h"

namespace aprox {

PointTableModel::PointTableModel(int colCount, int fixedCols, QObject* parent)
    : QAbstractTableModel(parent), colCount_(colCount), fixedCols_(fixedCols), cells_(colCount) {}

int PointTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kRowCount; }

int PointTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colCount_; }

bool PointTableModel::Stored(int column, int row) const {
  return column >= 0 && static_cast<std::size_t>(column) < cells_.size() && row >= 0 && row < kRowCount;
}

QVariant PointTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() >= colCount_) return {};
  const QString text = Cell(index.column(), index.row());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return text;
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole: {
      // Column 0 holds the row labels, which are never read as numbers,
      // even once it is no longer fixed. Columns past the most points a
      // press reads are shown but not read.
      if (index.column() == 0 || index.column() < fixedCols_) return {};
      const std::string utf8 = text.toStdString();
      const std::string note = index.column() <= kBufferSize ? PointCellNote(utf8) : NotANumberNote(utf8);
      if (note.empty()) return {};
      if (role == Qt::ForegroundRole) return QBrush(NotANumberColor());
      if (role == Qt::BackgroundRole) return note == kEmptyCellNote ? QVariant(QBrush(EmptyCellColor())) : QVariant();
      return QString::fromStdString(note);
    }
    default:
      return {};
  }
}

bool PointTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || index.column() < fixedCols_ || index.column() >= colCount_) {
    return false;
  }
  SetCell(index.column(), index.row(), value.toString());
  return true;
}

Qt::ItemFlags PointTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // A fixed cell takes neither the cursor nor a selection nor an edit.
  if (index.column() < fixedCols_) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void PointTableModel::SetColCount(long long count) {
  const int newCount = static_cast<int>(std::clamp<long long>(count, 1, kMaxColCount));
  const bool fixedDropped = newCount <= fixedCols_;
  if (fixedDropped) fixedCols_ = newCount - 1;
  if (newCount > colCount_) {
    beginInsertColumns({}, colCount_, newCount - 1);
    if (cells_.size() < static_cast<std::size_t>(newCount)) cells_.resize(static_cast<std::size_t>(newCount));
    colCount_ = newCount;
    endInsertColumns();
  } else if (newCount < colCount_) {
    beginRemoveColumns({}, newCount, colCount_ - 1);
    colCount_ = newCount;
    endRemoveColumns();
  }
  if (fixedDropped) emit dataChanged(index(0, 0), index(kRowCount - 1, fixedCols_));
}

QString PointTableModel::Cell(int column, int row) const {
  return Stored(column, row) ? cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] : QString();
}

void PointTableModel::SetCell(int column, int row, const QString& text) {
  if (column < 0 || column >= kMaxColCount || row < 0 || row >= kRowCount) return;
  if (cells_.size() <= static_cast<std::size_t>(column)) cells_.resize(static_cast<std::size_t>(column) + 1);
  cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = text;
  if (column < colCount_) {
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed);
  }
}

}  // namespace aprox
