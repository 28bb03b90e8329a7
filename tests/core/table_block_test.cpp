/*
 * Checks the way of a block of numbers between clipboard text and the point table. PasteBlock
 * turns text into cells and a new point count, or into an error message; accepted and refused
 * texts each have a table of cases. BlockText makes the text for copying, which must paste back
 * unchanged, and PastesAsBlock decides whether a paste goes to the table or stays with the open
 * cell editor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/table_block.h"

namespace aprox::io {
namespace {

// One accepted paste, with the current cell and the point count before it.
struct Paste {
  const char* name;
  std::string text;
  int column;
  // Matters only for a single line or a single column, which fills this row. A block with both x
  // and y starts at row 0 whatever the current row is: "two_rows_as_they_lie" passes 1 and still
  // writes its first line to row 0.
  int row;
  std::int32_t pointCount;
  // Expected: the cells written as "column,row=text", and the point count.
  std::vector<std::string> cells;
  // The larger of the old count and the last column written. Three points from column 5 end at
  // column 7, so 5 becomes 7; two points from column 1 leave a count of 9 alone.
  std::int32_t newCount;
};

// Keeps the order of the result, so the comparison also fixes the order of the cells: row 0 from
// left to right, then row 1. A cell in column 2, row 0 with text "5" becomes "2,0=5".
std::vector<std::string> Written(const PasteResult& result) {
  std::vector<std::string> cells;
  for (const CellText& cell : result.cells) {
    cells.push_back(std::to_string(cell.column) + "," + std::to_string(cell.row) + "=" + cell.text);
  }
  return cells;
}

class PastesBlock : public ::testing::TestWithParam<Paste> {};

TEST_P(PastesBlock, IntoTheCellsAndThePointCount) {
  const Paste& p = GetParam();
  const PasteResult result = PasteBlock(p.text, p.column, p.row, p.pointCount);
  // Ends the case on a refusal, so that the message is reported without a list of missing cells
  // after it.
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(Written(result), p.cells);
  EXPECT_EQ(result.pointCount, p.newCount);
}

// Two tabbed lines go in as they lie, and three lines of two fields are turned. Two by two is
// ambiguous: tabbed "1 2 / 3 4" stays as rows, but names above the numbers or semicolons make each
// line a point, so "1;2 / 3;4" gives x = 1, 3 and y = 2, 4. Names are dropped without moving the
// target, a decimal comma is written as a point, and column 0 is replaced by column 1.
INSTANTIATE_TEST_SUITE_P(
    Blocks, PastesBlock,
    ::testing::Values(
        Paste{"two_rows_as_they_lie",
              "1\t2\t3\n4\t5\t6\n",
              1,
              1,
              5,
              {"1,0=1", "2,0=2", "3,0=3", "1,1=4", "2,1=5", "3,1=6"},
              5},
        Paste{"two_columns_turned",
              "1\t4\n2\t5\n3\t6\n",
              1,
              0,
              5,
              {"1,0=1", "2,0=2", "3,0=3", "1,1=4", "2,1=5", "3,1=6"},
              5},
        Paste{"column_names_skipped",
              "x\ty\r\n1,5\t4\r\n2\t5,25\r\n",
              1,
              0,
              5,
              {"1,0=1.5", "2,0=2", "1,1=4", "2,1=5.25"},
              5},
        Paste{"row_names_skipped",
              "x(i)\t-2\t-1\ny(i)\t5.1\t1.9",
              2,
              0,
              5,
              {"2,0=-2", "3,0=-1", "2,1=5.1", "3,1=1.9"},
              5},
        Paste{"names_over_one_point", "x\ty\n7\t8\n", 3, 1, 5, {"3,0=7", "3,1=8"}, 5},
        Paste{"two_by_two_as_it_lies", "1\t2\n3\t4\n", 1, 0, 5, {"1,0=1", "2,0=2", "1,1=3", "2,1=4"}, 5},
        Paste{"one_line_into_the_current_row", "7\t8", 4, 1, 5, {"4,1=7", "5,1=8"}, 5},
        Paste{"one_column_into_the_current_row", "7\n8\n9\n", 2, 1, 5, {"2,1=7", "3,1=8", "4,1=9"}, 5},
        Paste{"one_cell", "3,25\n", 2, 0, 5, {"2,0=3.25"}, 5},
        Paste{"the_fixed_column_is_not_a_target", "7\t8", 0, 0, 5, {"1,0=7", "2,0=8"}, 5},
        Paste{"point_count_grows",
              "1\t2\t3\n4\t5\t6",
              5,
              0,
              5,
              {"5,0=1", "6,0=2", "7,0=3", "5,1=4", "6,1=5", "7,1=6"},
              7},
        Paste{"up_to_fifteen", "1\t2\n3\t4", 14, 0, 5, {"14,0=1", "15,0=2", "14,1=3", "15,1=4"}, 15},
        Paste{"count_never_shrinks", "1\t2", 1, 0, 9, {"1,0=1", "2,0=2"}, 9},
        Paste{"empty_field_clears_cell", "1\t\t3", 1, 0, 5, {"1,0=1", "2,0=", "3,0=3"}, 5},
        // Blank lines are skipped, as a point set's reader skips them.
        Paste{"blank_lines_skipped",
              "1\t2\n\n3\t4\n \t \n5\t6\n\n",
              1,
              0,
              5,
              {"1,0=1", "2,0=3", "3,0=5", "1,1=2", "2,1=4", "3,1=6"},
              5},
        // The program's own point sets: one point per semicolon line.
        Paste{"point_set_as_saved",
              "x;y\n-2;5,1\n-1;1,9\n0;1,1\n",
              1,
              0,
              5,
              {"1,0=-2", "2,0=-1", "3,0=0", "1,1=5.1", "2,1=1.9", "3,1=1.1"},
              5},
        Paste{"two_semicolon_lines_are_two_points", "1;2\r\n3;4\r\n", 2, 1, 5, {"2,0=1", "3,0=3", "2,1=2", "3,1=4"}, 5},
        // Fields in quotes, as spreadsheets write them.
        Paste{"quoted_semicolon_fields",
              "\"x\";\"y\"\n\"1,5\";\"2\"\n\"3\";\"-4,25\"\n",
              1,
              0,
              5,
              {"1,0=1.5", "2,0=3", "1,1=2", "2,1=-4.25"},
              5},
        Paste{"quoted_tab_fields", "\"1,5\"\t\"2\"\n\"3\"\t4\n", 1, 0, 5, {"1,0=1.5", "2,0=2", "1,1=3", "2,1=4"}, 5}),
    [](const auto& param) { return std::string(param.param.name); });

struct Refused {
  const char* name;
  std::string text;
  int column;
  // Compared in full, so a change to the wording in PasteBlock must be made here too.
  const char* error;
};

class RefusesBlock : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusesBlock, WithAMessageAndNoChange) {
  // Row 0 and five points are the same for each refusal; the count must come back as 5 and the
  // cell list empty, so that no part of a refused block reaches the table.
  const PasteResult result = PasteBlock(GetParam().text, GetParam().column, 0, 5);
  EXPECT_EQ(result.error, GetParam().error);
  EXPECT_TRUE(result.cells.empty());
  EXPECT_EQ(result.pointCount, 5);
}

// Three points from column 14 would end at 14 + 3 - 1 = 16, and that message names the 16. Sixteen
// fields in one line fit from no column, so theirs names only the limit. The long cell has 32768
// characters, one more than a cell takes. Words without a number are refused with the same message
// as an empty text.
INSTANTIATE_TEST_SUITE_P(
    Blocks, RefusesBlock,
    ::testing::Values(Refused{"past_fifteen", "1\t2\t3\n4\t5\t6", 14,
                              "Vložené body by se do tabulky nevešly: bylo by jich 16, tabulka pojme nejvýše 15."},
                      Refused{"sixteen_columns", "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16", 1,
                              "Vložené body by se do tabulky nevešly: tabulka pojme nejvýše 15 bodů."},
                      Refused{"no_number", "x\ty\na\tb\nc\td\n", 1,
                              "Ve schránce není žádné číslo, které by šlo vložit do tabulky."},
                      Refused{"empty", "", 1, "Ve schránce není žádné číslo, které by šlo vložit do tabulky."},
                      Refused{"three_by_three", "1\t2\t3\n4\t5\t6\n7\t8\t9\n", 1,
                              "Do tabulky lze vložit dva řádky (x a y) nebo dva sloupce (x a y)."},
                      // A cell holds what its editor holds, so a saved lesson opens again.
                      Refused{"cell_longer_than_an_edit", "1\t" + std::string(32768, '2') + "\n3\t4", 1,
                              "Do buňky tabulky se vejde nejvýše 32\u202F767 znaků."}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BlockText, TabsBetweenFieldsAndALineEndAfterEachRow) {
  EXPECT_EQ(BlockText({{"x(i)", "-2"}, {"y(i)", "5.1"}}), "x(i)\t-2\ny(i)\t5.1\n");
  // What is copied pastes back as it was, the names skipped.
  const PasteResult back = PasteBlock(BlockText({{"x(i)", "-2"}, {"y(i)", "5.1"}}), 1, 0, 5);
  // One number is left in each line once the names are gone, yet the two go to rows 0 and 1, not
  // side by side into the current row as a column without names would.
  EXPECT_EQ(Written(back), (std::vector<std::string>{"1,0=-2", "1,1=5.1"}));
}

struct EditorPaste {
  const char* name;
  const char* text;
  // True while the editor still shows the text of its cell, false once something has been typed
  // into it.
  bool editorHoldsCellText;
  bool toTable;
};

class PasteIntoEditor : public ::testing::TestWithParam<EditorPaste> {};

TEST_P(PasteIntoEditor, ABlockGoesToTheTableWhileTheEditorIsUntouched) {
  // The table gets the paste only if the editor is untouched and the text holds a tab or a line
  // end. The line end alone makes the difference between "2,5\n", which goes to the table, and
  // "2,5", which stays in the editor.
  EXPECT_EQ(PastesAsBlock(GetParam().text, GetParam().editorHoldsCellText), GetParam().toTable);
}

INSTANTIATE_TEST_SUITE_P(Texts, PasteIntoEditor,
                         ::testing::Values(EditorPaste{"rows", "x\t1\t2\ny\t3\t4\n", true, true},
                                           EditorPaste{"one_row_of_fields", "1\t2", true, true},
                                           EditorPaste{"one_column", "1\n2\n3", true, true},
                                           EditorPaste{"windows_line_ends", "1\r\n2", true, true},
                                           EditorPaste{"spreadsheet_cell", "2,5\n", true, true},
                                           EditorPaste{"number", "2,5", true, false},
                                           EditorPaste{"empty", "", true, false},
                                           EditorPaste{"rows_into_typed_text", "x\t1\t2\ny\t3\t4\n", false, false},
                                           EditorPaste{"number_into_typed_text", "7", false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace aprox::io
