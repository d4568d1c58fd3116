// The table's layout: the layout record's sizes and geometry, measuring, placing the table in
// its area, docking, and grid lines.
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "attributes/CTableColumnAttribute.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/EDockMode.h"
#include "tables/CTableCell.h"
#include "tables/CTableLayout.h"

namespace {

// Cells of the test font: a text cell is 18 high and 5 x length + 8 wide; a header 20 high.
constexpr int kRowHeight = 18;
constexpr int kHeaderHeight = 20;

class TableLayoutTest : public TableTest {
 protected:
  std::unique_ptr<TestTable> TableOf(int rows, int anchor = 0) {
    auto table = MakeTable(anchor);
    table->m_fill = [rows](TestTable& t) {
      t.SetColumnDescriptions(Columns({L"Name", L"Value"}), false);
      t.SetNumRows(static_cast<unsigned>(rows));
      for (int r = 0; r < rows; ++r) {
        t.AddTextCell(0, r, L"curve", r);
        t.AddTextCell(1, r, L"1.5", r);
      }
    };
    table->Synchronize();
    return table;
  }
};

TEST(TableLayoutRecord, ResetAndScale) {
  CTableLayout layout;
  EXPECT_EQ(1, layout.m_fixedColumns);
  EXPECT_EQ(12, layout.m_scrollBarThickness);
  layout.m_fixedColumns = 2;
  layout.SetColumnWidth(0, 30, false);
  layout.Reset(2);
  EXPECT_EQ(24, layout.m_scrollBarThickness);
  EXPECT_EQ(2, layout.m_fixedColumns);  // fixed counts survive a reset
  int width = 0;
  EXPECT_FALSE(layout.GetColumnWidth(width, 0, true));

  layout.m_rect = RECT{10, 100, 60, 20};
  layout.SetColumnWidth(0, 15, false);
  layout.SetRowHeight(0, 7, false);
  layout.SetHeaderHeight(5, false);
  layout.SetTableSize(33, 44);
  layout.m_rowLines.push_back({10.0f, 95.0f, 60.0f, 95.0f});
  layout.Scale(2);
  EXPECT_EQ(20, layout.m_rect.left);
  EXPECT_EQ(200, layout.m_rect.top);
  EXPECT_TRUE(layout.GetColumnWidth(width, 0, true));
  EXPECT_EQ(30, width);
  int height = 0;
  layout.GetRowHeight(height, 0);
  EXPECT_EQ(14, height);
  EXPECT_EQ(10, layout.m_headerHeight);
  EXPECT_EQ(66, layout.m_tableWidth);
  EXPECT_EQ(190.0f, layout.m_rowLines[0][1]);
  EXPECT_EQ(48, layout.m_scrollBarThickness);
}

TEST(TableLayoutRecord, GeometryOfScrolledRowsAndColumns) {
  CTableLayout layout;
  layout.m_rect = RECT{0, 100, 50, 0};
  layout.m_numColumns = 3;
  layout.m_numRows = 4;
  layout.m_fixedColumns = 1;
  layout.m_fixedRows = 1;
  layout.SetHeaderHeight(10, false);
  for (int c = 0; c < 3; ++c) layout.SetColumnWidth(c, 20, false);
  for (int r = 0; r < 4; ++r) layout.SetRowHeight(r, 30, false);
  layout.UpdateTableSize();
  EXPECT_EQ(60, layout.m_tableWidth);
  EXPECT_EQ(130, layout.m_tableHeight);

  struct RowCase {
    int topRow, row;
    RECT expected;
  } rows[] = {
      {2, 0, {0, 90, 50, 60}},                        // a fixed row stays under the header
      {2, 1, {0, 0, 0, 0}},                           // scrolled away
      {2, 2, {0, 60, 50, 30}},                        // the top row follows the fixed ones
      {2, 3, {0, 30, 50, 0}},  {1, 3, {0, 0, 0, 0}},  // starts at the bottom edge: not on screen
  };
  for (const RowCase& c : rows) {
    SCOPED_TRACE(testing::Message() << "top " << c.topRow << " row " << c.row);
    RECT r;
    layout.GetRowRect(r, c.topRow, c.row);
    EXPECT_EQ(c.expected.left, r.left);
    EXPECT_EQ(c.expected.top, r.top);
    EXPECT_EQ(c.expected.right, r.right);
    EXPECT_EQ(c.expected.bottom, r.bottom);
  }
  RECT column;
  layout.GetColumnRect(column, 2, 2, true, false);  // column 1 scrolled away
  EXPECT_EQ(20, column.left);
  EXPECT_EQ(40, column.right);
  layout.GetColumnRect(column, 1, 2, true, false);
  EXPECT_EQ(40, column.left);
  EXPECT_EQ(50, column.right);  // cut at the right edge
  layout.GetColumnRect(column, 1, 1, false, false);
  EXPECT_EQ(40, column.right);
  layout.m_rect.right = 70;
  layout.GetColumnRect(column, 1, 2, false, false);
  EXPECT_EQ(70, column.right);  // the last column reaches the edge when not clipped
  EXPECT_TRUE(layout.NeedsVerticalScrollBar());
  EXPECT_FALSE(layout.NeedsHorizontalScrollBar());
  EXPECT_EQ(2, layout.GetNumRowsFitting(1, true));
  EXPECT_EQ(1, layout.GetNumRowsFitting(0, false));  // at least one
  EXPECT_EQ(~0u, CTableLayout().RowAtY(5, 0, 0));

  // Rows after a sort take the heights of the rows they came from.
  layout.SetRowHeight(3, 12, false);
  layout.ReorderRowHeights({3, 0, 1, 2});
  int height = 0;
  layout.GetRowHeight(height, 0);
  EXPECT_EQ(12, height);
}

TEST_F(TableLayoutTest, MeasuredTableFloatsAtItsAnchor) {
  SetOverlay();
  auto table = TableOf(3);
  const CTableLayout& layout = LayOut(*table);
  int width = 0;
  layout.GetColumnWidth(width, 0, true);
  EXPECT_EQ(48, width);  // the header "Name": 4 x 6 + 0.5 + (2 x 4 + 16)
  EXPECT_EQ(kHeaderHeight, layout.m_headerHeight);
  EXPECT_EQ(kHeaderHeight + 3 * kRowHeight, layout.m_tableHeight);
  EXPECT_EQ((RECT{0, 800, layout.m_tableWidth, 800 - layout.m_tableHeight}.bottom),
            layout.m_rect.bottom);
  EXPECT_FALSE(table->IsLayoutResetPending());

  auto bottomLeft = TableOf(3, 2);
  const CTableLayout& low = LayOut(*bottomLeft);
  EXPECT_EQ(10, low.m_rect.bottom);
  EXPECT_EQ(10 + low.m_tableHeight, low.m_rect.top);
  EXPECT_EQ(0, low.m_rect.left);
}

TEST_F(TableLayoutTest, TopRightTableWithTooManyRowsMakesRoomForItsScrollBar) {
  SetOverlay();
  // 40 rows of 18 do not fit the 600 pixels (7500 logical units) a floating table may take.
  auto table = TableOf(40, 1);
  const CTableLayout& layout = LayOut(*table);
  EXPECT_TRUE(layout.NeedsVerticalScrollBar());
  EXPECT_EQ(600, layout.m_rect.top - layout.m_rect.bottom);
  EXPECT_EQ(1000 - (layout.m_scrollBarThickness - 1), layout.m_rect.right);

  auto fits = TableOf(3, 1);
  EXPECT_EQ(1000, LayOut(*fits).m_rect.right);
}

TEST_F(TableLayoutTest, GridLinesStartUnderTheHeaderAndStopOutsideTheTable) {
  SetOverlay();
  auto table = TableOf(40);
  const CTableLayout& layout = LayOut(*table);
  ASSERT_FALSE(layout.m_rowLines.empty());
  EXPECT_EQ(static_cast<float>(layout.m_rect.top - kHeaderHeight), layout.m_rowLines[0][1]);
  // 600 - 20 leaves room for 32 rows; the line under the 33rd lies outside.
  EXPECT_EQ(33u, layout.m_rowLines.size());
  for (const auto& line : layout.m_rowLines) EXPECT_GT(line[1], layout.m_rect.bottom);
  // One line between the two columns and one at the right edge of the clipped last column,
  // which lies on the table's edge and so outside.
  EXPECT_EQ(1u, layout.m_columnLines.size());
}

TEST_F(TableLayoutTest, HiddenRowsGetNoHeightUntilShownAgain) {
  SetOverlay();
  auto table = TableOf(3);
  table->m_hiddenRows = {1};
  int height = -1;
  LayOut(*table).GetRowHeight(height, 1);
  EXPECT_EQ(0, height);
  EXPECT_FALSE(table->IsRowMarkedShown(1));
  EXPECT_TRUE(table->IsRowMarkedShown(0));
  table->m_hiddenRows.clear();
  LayOut(*table).GetRowHeight(height, 1);
  EXPECT_EQ(kRowHeight, height);
  EXPECT_TRUE(table->IsRowMarkedShown(1));
}

TEST_F(TableLayoutTest, StoredColumnWidthWinsOverMeasuring) {
  SetOverlay();
  bool created = false;
  CTableColumnAttribute* attribute = nullptr;
  TheDoc()->GetDocAttribServer().GetAttribForEdit(created, &attribute, 101);
  attribute->m_columnWidth = 77;
  auto table = TableOf(2);
  int width = 0;
  LayOut(*table).GetColumnWidth(width, 1, true);
  EXPECT_EQ(77, width);
}

TEST_F(TableLayoutTest, TableWithoutColumnsIsAnEmptyRectangle) {
  SetOverlay();
  auto table = MakeTable();
  const CTableLayout& layout = LayOut(*table);
  EXPECT_TRUE(CTableLayout::IsEmpty(layout.m_rect));
  EXPECT_EQ(0u, layout.m_numColumns);
  EXPECT_TRUE(layout.m_rowLines.empty());
}

TEST_F(TableLayoutTest, NoOverlayLayoutMeansNoLayout) {
  auto table = TableOf(2);
  EXPECT_FALSE(table->LayoutForScreen(m_view->GetScreenDevice(), m_view.get()));
}

TEST_F(TableLayoutTest, FirstColumnShrinksIntoANarrowTable) {
  auto table = MakeTable();
  struct Case {
    int W, w0, w1, expected;
  } cases[] = {
      {200, 300, 80, 150},  // 0.75 x 200 beats 200 - 80
      {200, 300, 20, 180},  // W - w1 beats 0.75 x W
      {200, 190, 80, 150},  // 10 left, less than w1 and a quarter of W
      {200, 100, 80, 100},  // room enough
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " " << c.w0 << " " << c.w1);
    CTableLayout layout;
    layout.m_numColumns = 2;
    layout.m_rect = RECT{0, 100, c.W, 0};
    layout.SetColumnWidth(0, c.w0, false);
    layout.SetColumnWidth(1, c.w1, false);
    table->FitFirstColumnWidth(layout, m_device.get(), m_view.get());
    int width = 0;
    layout.GetColumnWidth(width, 0, true);
    EXPECT_EQ(c.expected, width);
  }
}

TEST_F(TableLayoutTest, DockedLayoutReportsTheMinimumWidth) {
  auto table = TableOf(3);
  table->m_minWidth = 1000;  // logical units: 100 pixels of the 1000-pixel view
  CTableLayout layout;
  bool hasMin = false;
  int minWidth = 0;
  ASSERT_TRUE(table->ComputeDockedLayout(layout, hasMin, minWidth, m_view->GetScreenDevice(),
                                         m_view.get(), RECT{0, 0, 10000, 10000}));
  EXPECT_TRUE(hasMin);
  EXPECT_EQ(100, minWidth);
  EXPECT_EQ(kHeaderHeight + 3 * kRowHeight, layout.m_tableHeight);
}

TEST_F(TableLayoutTest, AColumnOfKnownWidthIsMeasuredAgainOnlyAfterItCollapsed) {
  SetOverlay();
  auto table = MakeTable();
  table->m_bulkMeasure = false;
  table->m_fill = [](TestTable& t) {
    auto columns = Columns({L"a", L"b", L"c"});
    columns[2].m_bSecondHeader = true;  // its width is known from the start
    t.SetColumnDescriptions(columns, false);
    t.SetNumRows(1);
    for (int c = 0; c < 3; ++c) t.AddTextCell(c, 0, L"x", 1 + c);
  };
  table->Synchronize();
  EXPECT_FALSE(table->IsColumnWidthKnown(1));
  EXPECT_TRUE(table->IsColumnWidthKnown(2));
  LayOut(*table);
  LayOut(*table);
  // Column 0, the first visible one, is also measured for the estimate of columns to measure.
  EXPECT_EQ(table->m_measured[1], 1);
  EXPECT_EQ(table->m_measured[2], 0);
  EXPECT_TRUE(table->IsColumnWidthKnown(1));
  table->m_hiddenColumns = {2};
  int width = -1;
  LayOut(*table).GetColumnWidth(width, 2, true);
  EXPECT_EQ(width, 0);
  EXPECT_FALSE(table->IsColumnWidthKnown(2));
  table->m_hiddenColumns.clear();
  LayOut(*table);
  EXPECT_EQ(table->m_measured[2], 1);
  EXPECT_TRUE(table->IsColumnWidthKnown(2));
}

}  // namespace
