/*
 * Presents a PointGrid to Qt's views. Reads and writes of cells go straight to the grid, but the
 * column counts are kept here as the views last heard of them, and only Sync brings them up to
 * date. Code that changes the grid directly must therefore call Sync afterwards. An edit in the
 * view passes through setData and SetCell and ends in the Edited signal.
 */
#include "point_table_model.h"

#include <QBrush>
#include <string>

#include "base/number_note.h"
#include "number_marks.h"

namespace aprox {

PointTableModel::PointTableModel(PointGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), shownCols_(grid.ColCount()), fixedCols_(grid.FixedCols()) {}

// The table is flat: a cell has no children, so a valid parent gives zero.
int PointTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kRowCount; }

int PointTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownCols_; }

QVariant PointTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() >= shownCols_) return {};
  const QString text = Cell(index.column(), index.row());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text;
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole: {
      const NumberMark mark = grid_.Mark(index.column(), index.row());
      if (mark.kind == MarkKind::None) return {};
      if (role == Qt::ForegroundRole) return QBrush(NotANumberColor());
      if (role == Qt::BackgroundRole) {
        return mark.kind == MarkKind::EmptyCell ? QVariant(QBrush(EmptyCellColor())) : QVariant();
      }
      return QString::fromStdString(mark.note);
    }
    default: return {};
  }
}

bool PointTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !grid_.Editable(index.column()) || index.column() >= shownCols_) {
    return false;
  }
  // SetCell can also be called by the program itself, so Edited is emitted here and not there.
  SetCell(index.column(), index.row(), value.toString());
  emit Edited();
  return true;
}

Qt::ItemFlags PointTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // A fixed cell takes neither the cursor nor a selection nor an edit.
  if (!grid_.Editable(index.column())) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void PointTableModel::Sync() {
  const int newCount = grid_.ColCount();
  const bool fixedDropped = grid_.FixedCols() != fixedCols_;
  fixedCols_ = grid_.FixedCols();
  if (newCount > shownCols_) {
    // Views read columnCount around the change, so shownCols_ moves between begin and end. Growing
    // from 5 to 8 inserts columns 5 to 7; shrinking from 8 to 5 removes the same ones.
    beginInsertColumns({}, shownCols_, newCount - 1);
    shownCols_ = newCount;
    endInsertColumns();
  } else if (newCount < shownCols_) {
    beginRemoveColumns({}, newCount, shownCols_ - 1);
    shownCols_ = newCount;
    endRemoveColumns();
  }
  if (fixedDropped) emit dataChanged(index(0, 0), index(kRowCount - 1, fixedCols_));
  // Cell texts and marks may have changed in the grid without a signal, so the whole table is
  // announced.
  emit dataChanged(index(0, 0), index(kRowCount - 1, shownCols_ - 1));
}

QString PointTableModel::Cell(int column, int row) const { return QString::fromStdString(grid_.Cell(column, row)); }

void PointTableModel::SetCell(int column, int row, const QString& text) {
  grid_.SetCell(column, row, text.toStdString());
  // A hidden column's text is stored as well, but the views have no such column, so nothing is
  // announced.
  if (column >= 0 && column < shownCols_ && row >= 0 && row < kRowCount) {
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed);
  }
}

}  // namespace aprox
