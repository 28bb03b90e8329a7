#include "string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "frozen_columns.h"
#include "io/table_block.h"
#include "io/text_length.h"

namespace aprox {

namespace {

// Draws a fixed cell (one without flags) in the button-face colour with
// ordinary text; a cell's editor holds as much as the files do. A block
// pasted into the editor of the current cell while it still holds the
// cell's own text goes to the table (io::PastesAsBlock): the editor is
// closed unchanged and Ctrl+V left to the table's own shortcut.
class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setMaxLength(static_cast<int>(io::kMaxTextLength));
    return editor;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(index.flags() & Qt::ItemIsEnabled)) {
      option->state |= QStyle::State_Enabled;
      option->palette.setCurrentColorGroup(QPalette::Normal);
      option->backgroundBrush = option->palette.button();
    }
  }

  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
      const bool holdsCellText = editor->text() == view_->currentIndex().data(Qt::EditRole).toString();
      if (io::PastesAsBlock(QGuiApplication::clipboard()->text().toStdString(), holdsCellText)) {
        emit closeEditor(editor, RevertModelCache);
        event->ignore();
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  QAbstractItemView* view_;
};

}  // namespace

TStringGrid::TStringGrid(PointGrid& grid, QWidget* parent) : QTableView(parent), model_(grid) {
  setModel(&model_);
  connect(&model_, &PointTableModel::Edited, this, &TStringGrid::CellEdited);
  setItemDelegate(new CellDelegate(this));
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
  // Whole columns and rows scroll, so a column is either wholly under the
  // fixed ones or wholly beside them.
  setHorizontalScrollMode(ScrollPerItem);
  setVerticalScrollMode(ScrollPerItem);
  setWordWrap(false);
  frozen_ = new FrozenColumns(*this, FixedCols());
  KeepCurrentCell();
}

void TStringGrid::Sync() {
  model_.Sync();
  frozen_->SetCount(FixedCols());
  KeepCurrentCell();
}

void TStringGrid::KeepCurrentCell() {
  if (currentIndex().isValid() && currentIndex().column() >= FixedCols()) return;
  setCurrentIndex(model_.index(0, FixedCols()));
}

QRect TStringGrid::visualRect(const QModelIndex& index) const {
  QRect rect = QTableView::visualRect(index);
  if (rect.isValid() && index.column() < FixedCols()) rect.translate(horizontalOffset(), 0);
  return rect;
}

void TStringGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QTableView::scrollTo(index, hint);
  if (!index.isValid() || index.column() < FixedCols()) return;
  QScrollBar* bar = horizontalScrollBar();
  while (bar->value() > bar->minimum() && QTableView::visualRect(index).left() < frozen_->CoveredWidth()) {
    bar->setValue(bar->value() - 1);
  }
}

bool TStringGrid::event(QEvent* event) {
  // F2 belongs to the table (it opens the cell editor), also while an
  // editor is open (the key reaches the table from it), ahead of any
  // shortcut of the window.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier) {
      event->accept();
      return true;
    }
  }
  return QTableView::event(event);
}

bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (trigger == AnyKeyPressed || trigger == EditKeyPressed) {
    // A click on the current cell opens its editor only once it is clear
    // that no double click follows. A key typed during that wait ends it (as
    // a move of the cursor does) and opens the editor at once with the key.
    QTableView::edit(index, CurrentChanged, nullptr);
  }
  return QTableView::edit(index, trigger, event);
}

void TStringGrid::EndClickWait() { QTableView::edit(currentIndex(), CurrentChanged, nullptr); }

bool TStringGrid::AtEdge(bool forward) const {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return false;
  return forward ? current.row() == model_.rowCount() - 1 && current.column() == ColCount() - 1
                 : current.row() == 0 && current.column() == FixedCols();
}

QModelIndex TStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // Tab at the last cell and Shift+Tab at the first one move on to the
  // neighbouring controls instead of wrapping round.
  if ((action == MoveNext && AtEdge(true)) || (action == MovePrevious && AtEdge(false))) return {};
  return QTableView::moveCursor(action, modifiers);
}

void TStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool forward = hint == QAbstractItemDelegate::EditNextItem;
  if ((forward || hint == QAbstractItemDelegate::EditPreviousItem) && AtEdge(forward)) {
    // Tab in the editor of the last cell leaves the table as Tab on the cell does.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    focusNextPrevChild(forward);
    return;
  }
  QTableView::closeEditor(editor, hint);
}

void TStringGrid::updateGeometries() {
  QTableView::updateGeometries();
  if (frozen_) frozen_->Place();
}

}  // namespace aprox
