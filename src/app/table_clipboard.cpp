/*
 * Carries blocks of cells between the table and the clipboard. Copying reads the grid's texts
 * directly, while pasting hands the clipboard text and a start cell to the session and its Outcome
 * to show, so the grid is not written here. InstallTableCommands ties both to actions that keep
 * pointers to grid and session, so the session must live as long as those actions can fire.
 */
#include "table_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <algorithm>

#include "io/table_block.h"
#include "string_grid.h"
#include "texts/window_texts.h"
#include "widget_action.h"

namespace aprox {

void CopyCells(const TStringGrid& grid) {
  QModelIndexList cells = grid.selectionModel()->selectedIndexes();
  if (cells.isEmpty() && grid.currentIndex().isValid()) cells.append(grid.currentIndex());
  if (cells.isEmpty()) return;
  // The list of indexes has no promised order, so the bounds are gathered from every cell: (column
  // 3, row 1) and (column 2, row 0) give columns 2 to 3 of rows 0 to 1.
  int left = cells.front().column(), right = left, top = cells.front().row(), bottom = top;
  for (const QModelIndex& cell : cells) {
    left = std::min(left, cell.column());
    right = std::max(right, cell.column());
    top = std::min(top, cell.row());
    bottom = std::max(bottom, cell.row());
  }
  std::vector<std::vector<std::string>> rows;
  for (int row = top; row <= bottom; ++row) {
    std::vector<std::string>& fields = rows.emplace_back();
    for (int column = left; column <= right; ++column) fields.push_back(grid.Cells(column, row).toStdString());
  }
  QGuiApplication::clipboard()->setText(QString::fromStdString(io::BlockText(rows)));
}

void PasteCells(TStringGrid& grid, Session& session, const std::function<void(const Outcome&)>& show) {
  grid.EndClickWait();
  const QModelIndex current = grid.currentIndex();
  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  // Without a current cell the block starts at column 1, row 0.
  show(session.Paste(text, current.isValid() ? current.column() : 1, current.isValid() ? current.row() : 0));
}

void InstallTableCommands(TStringGrid& grid, Session& session, TableActions actions) {
  TStringGrid* g = &grid;
  Session* s = &session;
  grid.setContextMenuPolicy(Qt::ActionsContextMenu);
  // Covers an open cell editor too, being a child of the table: once its delegate gives up a block
  // paste, Ctrl+V lands here.
  constexpr Qt::ShortcutContext kTable = Qt::WidgetWithChildrenShortcut;
  AddAction(g, "CopyCells", QString::fromUtf8(help::kCopyCaption), QKeySequence::Copy, kTable, [g] { CopyCells(*g); });
  // show is copied into the lambda because actions ends with this call.
  AddAction(g, "PasteCells", QString::fromUtf8(help::kPasteCaption), QKeySequence::Paste, kTable,
            [g, s, show = actions.show] { PasteCells(*g, *s, show); });
  AddAction(g, "OpenPoints", QString::fromUtf8(help::kOpenPointsCaption), {}, kTable, actions.openPoints);
  AddAction(g, "SavePoints", QString::fromUtf8(help::kSavePointsCaption), {}, kTable, actions.savePoints);
  auto* separator = new QAction(g);
  separator->setSeparator(true);
  grid.addAction(separator);
  // F2 stays the cell editor's key in the table; the entry opens the window.
  AddAction(g, "ShowResult", QString::fromUtf8(help::kResultWindowTitle), {}, kTable, actions.showResult);
}

}  // namespace aprox
