/*
 * Checks the table of points: how its column count is limited, what becomes of the fixed label
 * column and of hidden texts, and which cells get a mark. The tests start from a grid of six
 * columns and one fixed, change it through SetColCount and SetCell, and read it back. The order of
 * the changes matters, as a label column once released stays released.
 */
#include "panel/point_grid.h"

#include <gtest/gtest.h>

#include "base/real.h"

namespace aprox {
namespace {

struct ColCountCase {
  const char* name;
  // Wider than the resulting count, so that a request such as 2^40 reaches the grid whole; cut to
  // 32 bits it would be 0.
  long long count;
  int colCount;
  int fixedCols;
};

class GridColCount : public ::testing::TestWithParam<ColCountCase> {};

// From the start-up table: six columns, the label column fixed.
TEST_P(GridColCount, FollowsTheGridsRules) {
  PointGrid grid(6, 1);
  grid.SetColCount(GetParam().count);
  EXPECT_EQ(grid.ColCount(), GetParam().colCount);
  EXPECT_EQ(grid.FixedCols(), GetParam().fixedCols);
}

// A grid keeps at least one column, so 0 and -5 both give 1, and at most kMaxGridColCount. The
// fixed columns must leave a column that is not fixed, so a count of 1 drops them to 0.
INSTANTIATE_TEST_SUITE_P(Counts, GridColCount,
                         ::testing::Values(ColCountCase{"More", 7, 7, 1}, ColCountCase{"Fewer", 3, 3, 1},
                                           ColCountCase{"ReachesTheFixedColumn", 1, 1, 0},
                                           ColCountCase{"Zero", 0, 1, 0}, ColCountCase{"Negative", -5, 1, 0},
                                           ColCountCase{"BeyondTheMost", 1LL << 40, kMaxGridColCount, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PointGrid, FixedColumnStaysDroppedWhenTheCountRisesAgain) {
  PointGrid grid(6, 1);
  grid.SetColCount(1);
  grid.SetColCount(6);
  EXPECT_EQ(grid.FixedCols(), 0);
  EXPECT_TRUE(grid.Editable(0));
  // Column 0 holds the labels: never a number, fixed or not.
  EXPECT_FALSE(grid.HoldsNumber(0));
  EXPECT_TRUE(grid.HoldsNumber(1));
}

TEST(PointGrid, HiddenColumnsKeepTheirTexts) {
  PointGrid grid(6, 1);
  grid.SetCell(5, 1, "4.9");
  grid.SetColCount(3);
  // Column 5 lies outside the three columns shown, yet its text can still be read.
  EXPECT_EQ(grid.Cell(5, 1), "4.9");
  grid.SetColCount(6);
  EXPECT_EQ(grid.Cell(5, 1), "4.9");
}

TEST(PointGrid, CellsOutsideTheTableAreEmptyAndNotWritten) {
  PointGrid grid(6, 1);
  grid.SetCell(kMaxGridColCount, 0, "x");
  // The grid has rows 0 and 1 only, so row 2 is the first one outside.
  grid.SetCell(1, 2, "x");
  grid.SetCell(-1, 0, "x");
  EXPECT_EQ(grid.Cell(kMaxGridColCount, 0), "");
  EXPECT_EQ(grid.Cell(1, 2), "");
  EXPECT_EQ(grid.Cell(-1, 0), "");
  // Equality with a new grid shows that no write ended up in another cell.
  EXPECT_EQ(grid, PointGrid(6, 1));
}

// The marks of the table's cells: a cell is marked only where "Konstrukce"
// reads it as a number.
struct MarkCase {
  const char* name;
  bool labelColumnDropped;  // the point count went down to 0 and up again
  int column;
  const char* text;
  MarkKind kind;
};

class GridMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(GridMark, OnlyWhereAPressReadsANumber) {
  const MarkCase& c = GetParam();
  PointGrid grid(6, 1);
  if (c.labelColumnDropped) {
    // Going down to one column releases the label column. The widest count then makes room for the
    // cells past the points that a press reads.
    grid.SetColCount(1);
    grid.SetColCount(kMaxGridColCount);
  }
  grid.SetCell(c.column, 1, c.text);
  const NumberMark mark = grid.Mark(c.column, 1);
  EXPECT_EQ(mark.kind, c.kind);
  switch (c.kind) {
    case MarkKind::None: EXPECT_EQ(mark.note, ""); break;
    case MarkKind::EmptyCell: EXPECT_EQ(mark.note, kEmptyCellNote); break;
    case MarkKind::NotANumber: EXPECT_EQ(mark.note, NumberTextMark(c.text).note); break;
  }
}

// Column 0 holds labels and point n stands in column n, so a press reads columns 1 to kBufferSize.
// An empty cell is marked only within them, while letters are marked also in column kBufferSize +
// 1. The label column gets no mark even when it is no longer fixed and holds "abc".
INSTANTIATE_TEST_SUITE_P(
    Cells, GridMark,
    ::testing::Values(MarkCase{"Number", false, 1, "2,5", MarkKind::None},
                      MarkCase{"EmptyPoint", false, 1, "", MarkKind::EmptyCell},
                      MarkCase{"LettersInAPoint", false, 2, "1x", MarkKind::NotANumber},
                      MarkCase{"PointBeyondTheRange", false, 2, "1e400", MarkKind::NotANumber},
                      MarkCase{"FixedLabelColumn", false, 0, "", MarkKind::None},
                      MarkCase{"LabelColumnNoLongerFixed", true, 0, "abc", MarkKind::None},
                      MarkCase{"LastPointAPressReads", true, kBufferSize, "", MarkKind::EmptyCell},
                      MarkCase{"EmptyPastThePointsAPressReads", true, kBufferSize + 1, "", MarkKind::None},
                      MarkCase{"LettersPastThePointsAPressReads", true, kBufferSize + 1, "y", MarkKind::NotANumber}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace aprox
