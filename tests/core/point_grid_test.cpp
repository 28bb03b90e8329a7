#include "session/point_grid.h"

#include <gtest/gtest.h>

namespace aprox {
namespace {

struct ColCountCase {
  const char* name;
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
  EXPECT_EQ(grid.Cell(5, 1), "4.9");
  grid.SetColCount(6);
  EXPECT_EQ(grid.Cell(5, 1), "4.9");
}

TEST(PointGrid, CellsOutsideTheTableAreEmptyAndNotWritten) {
  PointGrid grid(6, 1);
  grid.SetCell(kMaxGridColCount, 0, "x");
  grid.SetCell(1, 2, "x");
  grid.SetCell(-1, 0, "x");
  EXPECT_EQ(grid.Cell(kMaxGridColCount, 0), "");
  EXPECT_EQ(grid.Cell(1, 2), "");
  EXPECT_EQ(grid.Cell(-1, 0), "");
  EXPECT_EQ(grid, PointGrid(6, 1));
}

}  // namespace
}  // namespace aprox
