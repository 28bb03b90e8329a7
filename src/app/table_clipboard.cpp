#include "table_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <algorithm>

#include "control_panel.h"
#include "io/table_block.h"
#include "lesson_files.h"
#include "session/window_texts.h"
#include "string_grid.h"
#include "widget_action.h"

namespace aprox {

void CopyCells(TControl_Panel& panel) {
  const TStringGrid& grid = *panel.StringGrid1;
  QModelIndexList cells = grid.selectionModel()->selectedIndexes();
  if (cells.isEmpty() && grid.currentIndex().isValid()) cells.append(grid.currentIndex());
  if (cells.isEmpty()) return;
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

void PasteCells(TControl_Panel& panel) {
  panel.StringGrid1->EndClickWait();
  const QModelIndex current = panel.StringGrid1->currentIndex();
  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  panel.Show(
      panel.GetSession().Paste(text, current.isValid() ? current.column() : 1, current.isValid() ? current.row() : 0),
      &panel);
}

void InstallTableCommands(TControl_Panel& panel) {
  TStringGrid* grid = panel.StringGrid1;
  TControl_Panel* p = &panel;
  grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  constexpr Qt::ShortcutContext kTable = Qt::WidgetWithChildrenShortcut;
  AddAction(grid, "CopyCells", QString::fromUtf8(help::kCopyCaption), QKeySequence::Copy, kTable,
            [p] { CopyCells(*p); });
  AddAction(grid, "PasteCells", QString::fromUtf8(help::kPasteCaption), QKeySequence::Paste, kTable,
            [p] { PasteCells(*p); });
  AddAction(grid, "OpenPoints", QString::fromUtf8(help::kOpenPointsCaption), {}, kTable, [p] { OpenPointsDialog(*p); });
  AddAction(grid, "SavePoints", QString::fromUtf8(help::kSavePointsCaption), {}, kTable, [p] { SavePointsDialog(*p); });
  auto* separator = new QAction(grid);
  separator->setSeparator(true);
  grid->addAction(separator);
  // F2 stays the cell editor's key in the table; the entry opens the window.
  AddAction(grid, "ShowResult", QString::fromUtf8(help::kResultWindowTitle), {}, kTable,
            [p] { p->ShowResultWindow(); });
}

}  // namespace aprox
