// The table model: header cells from column descriptions, cells, row numbers, sorting by
// header clicks, the user's column order and the scroll coordinators.
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "attributes/CTableColumnAttribute.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "tables/CDummyHorizColumnScrollCoordinator.h"
#include "tables/CTableHeaderCell.h"
#include "tables/CTableTextCell.h"
#include "tables/DummyVerticalRowScrollCoordinator.h"

namespace {

// The helpers work on one column at a time. FillColumn files texts and sets the row count,
// ColumnTexts reads them back in the present row order, and StorePosition writes a user position
// into the document's attributes, where the table looks for it.
class TableModelTest : public TableTest {
 protected:
  // The texts of a column, row by row.
  static std::vector<std::wstring> ColumnTexts(const CTableDrawing& table, int column) {
    std::vector<std::wstring> texts;
    for (int r = 0; r < static_cast<int>(table.GetNumRows()); ++r) {
      const auto* cell = dynamic_cast<const CTableTextCell*>(table.GetCell(column, r));
      texts.push_back(cell ? cell->GetText().str() : L"<none>");
    }
    return texts;
  }
  // The row index doubles as the cell id, so {b, c, a} gets ids 0, 1 and 2. The column must be
  // empty beforehand, since an occupied place keeps its cell. The last call decides the row count,
  // so columns of one table need equally many texts.
  static void FillColumn(CTableDrawing& table, int column,
                         std::initializer_list<const wchar_t*> texts) {
    int row = 0;
    for (const wchar_t* text : texts) {
      table.AddTextCell(column, row, text, row);
      ++row;
    }
    table.SetNumRows(static_cast<unsigned>(texts.size()));
  }
  // The id is a column id, not a column index. The descriptions made by Columns count from 100, so
  // id 101 is the second column.
  void StorePosition(long id, int position) {
    bool created = false;
    CTableColumnAttribute* attribute = nullptr;
    TheDoc()->GetDocAttribServer().GetAttribForEdit(created, &attribute, id);
    attribute->m_columnSequence = position;
  }
};

TEST_F(TableModelTest, HeaderCellsFollowTheDescriptions) {
  auto table = MakeTable();
  EXPECT_EQ(0u, table->GetNumColumns());
  EXPECT_EQ(nullptr, table->GetColumnHeaderCell(0));

  auto columns = Columns({L"Name", L"Value", L"Unit"}, true);
  table->SetColumnDescriptions(columns, false);
  ASSERT_EQ(3u, table->GetNumColumns());
  CTableHeaderCell* name = table->GetColumnHeaderCell(0);
  CTableHeaderCell* value = table->GetColumnHeaderCell(1);
  CTableHeaderCell* unit = table->GetColumnHeaderCell(2);
  // Sorting by the middle column leaves a mark on its header cell, which shows below whether the
  // cell was really kept.
  table->OnColumnHeaderClick(1, nullptr, nullptr, false);

  // The same descriptions again keep the cells and their sort states.
  table->SetColumnDescriptions(columns, false);
  EXPECT_EQ(name, table->GetColumnHeaderCell(0));
  EXPECT_EQ(value, table->GetColumnHeaderCell(1));
  EXPECT_EQ(CTableHeaderCell::kSortAscending, value->GetSortState());

  // One field of one description changed: only that column gets a new header cell.
  columns[2].m_sortKind = 1;
  table->SetColumnDescriptions(columns, false);
  EXPECT_EQ(name, table->GetColumnHeaderCell(0));
  EXPECT_EQ(value, table->GetColumnHeaderCell(1));
  // The old pointer is compared but not followed, since its cell may already be gone.
  EXPECT_NE(unit, table->GetColumnHeaderCell(2));
  EXPECT_EQ(1, table->GetColumnHeaderCell(2)->GetSortKind());
  EXPECT_EQ(102, table->GetColumnID(2));

  // An empty list takes the columns away again and leaves a layout reset pending.
  table->SetColumnDescriptions({}, false);
  EXPECT_EQ(0u, table->GetNumColumns());
  EXPECT_EQ(nullptr, table->GetColumnHeaderCell(0));
  EXPECT_TRUE(table->IsLayoutResetPending());
}

TEST_F(TableModelTest, RowNumbersFillColumnZero) {
  auto table = MakeTable();
  table->SetRowNumberColumn(true);
  // Synchronize runs this fill. The single description becomes column 1, so the cells are filed
  // under column 1 too; column 0 belongs to the row numbers.
  table->m_fill = [](TestTable& t) {
    t.SetColumnDescriptions(Columns({L"Name"}), false);
    t.SetNumRows(7);
    for (int r = 0; r < 7; ++r) t.AddTextCell(1, r, L"x", r);
  };
  table->Synchronize();
  ASSERT_EQ(2u, table->GetNumColumns());  // the number column comes first
  EXPECT_EQ(AString(L"Name"), table->GetColumnHeaderCell(1)->GetHeaderText());
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5", L"6", L"7"}),
            ColumnTexts(*table, 0));
  // Number cells are text cells without an id of their own, which reads as -1.
  EXPECT_EQ(-1, table->GetCellID(0, 0));

  // Numbering now starts at row 5 with 101, so row 6 shows 102. The rows before the start lose
  // their number cells instead of keeping the old texts.
  table->SetRowNumbering(5, 101);
  table->Synchronize();
  EXPECT_EQ(AString(L"101"), dynamic_cast<CTableTextCell*>(table->GetCell(0, 5))->GetText());
  EXPECT_EQ(AString(L"102"), dynamic_cast<CTableTextCell*>(table->GetCell(0, 6))->GetText());
  EXPECT_EQ(nullptr, table->GetCell(0, 4));
}

TEST_F(TableModelTest, FixedColumnsCountTheFixedFirstAndTheNumberColumn) {
  // The fixed first column and the number column add up, 1 + 1 = 2, except in a transposed table,
  // where the two together count as 1.
  struct Case {
    bool firstFixed, rowNumbers, transposed;
    unsigned fixed;
  } cases[] = {
      {false, false, false, 0}, {false, true, false, 1}, {false, true, true, 1},
      {true, false, false, 1},  {true, true, false, 2},  {true, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firstFixed << c.rowNumbers << c.transposed);
    auto table = MakeTable(0, c.firstFixed);
    table->SetRowNumberColumn(c.rowNumbers);
    table->m_transposed = c.transposed;
    EXPECT_EQ(c.fixed, table->GetNumFixedColumns());
  }
}

TEST_F(TableModelTest, HeaderClicksCycleTheSortAndResetOtherColumns) {
  auto table = MakeTable();
  table->SetColumnDescriptions(Columns({L"A", L"B"}, true), false);
  // The rows start as b/2, c/1 and a/3. Descending by the first column gives c/1, b/2, a/3, which
  // is why the second column then reads 1, 2, 3.
  FillColumn(*table, 0, {L"b", L"c", L"a"});
  FillColumn(*table, 1, {L"2", L"1", L"3"});

  table->OnColumnHeaderClick(0, nullptr, nullptr, false);
  EXPECT_EQ((std::vector<std::wstring>{L"a", L"b", L"c"}), ColumnTexts(*table, 0));
  table->OnColumnHeaderClick(0, nullptr, nullptr, false);
  EXPECT_EQ((std::vector<std::wstring>{L"c", L"b", L"a"}), ColumnTexts(*table, 0));
  // Rows move whole: column 1 follows column 0.
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"2", L"3"}), ColumnTexts(*table, 1));
  // The third click goes back to ascending; there is no unsorted step in the cycle.
  table->OnColumnHeaderClick(0, nullptr, nullptr, false);
  EXPECT_EQ((std::vector<std::wstring>{L"a", L"b", L"c"}), ColumnTexts(*table, 0));
  EXPECT_EQ(2, table->GetCell(0, 2)->GetRow());  // cells carry the row they are filed under

  table->OnColumnHeaderClick(1, nullptr, nullptr, false);
  EXPECT_EQ(CTableHeaderCell::kUnsorted, table->GetColumnHeaderCell(0)->GetSortState());
  EXPECT_EQ(CTableHeaderCell::kSortAscending, table->GetColumnHeaderCell(1)->GetSortState());
}

TEST_F(TableModelTest, NumericSortPutsTextsAfterNumbersBothWays) {
  auto table = MakeTable();
  table->SetColumnDescriptions(Columns({L"N"}, true, 2), false);
  // Compared as texts, 10 would come before 2. The text that is no number stays last in both
  // directions, so the descending order is not simply the ascending one reversed.
  FillColumn(*table, 0, {L"10", L"abc", L"2", L"-1"});
  table->OnColumnHeaderClick(0, nullptr, nullptr, false);
  EXPECT_EQ((std::vector<std::wstring>{L"-1", L"2", L"10", L"abc"}), ColumnTexts(*table, 0));
  table->OnColumnHeaderClick(0, nullptr, nullptr, false);
  EXPECT_EQ((std::vector<std::wstring>{L"10", L"2", L"-1", L"abc"}), ColumnTexts(*table, 0));
}

TEST_F(TableModelTest, SortNeedsTextCellsInEveryRowAndASortableHeader) {
  auto table = MakeTable();
  auto columns = Columns({L"A", L"B"}, true);
  columns[1].m_bSortable = false;
  table->SetColumnDescriptions(columns, false);
  FillColumn(*table, 0, {L"b", L"c", L"a"});
  // The text cell has to go first, because filing into an occupied place is refused.
  table->RemoveCell(0, 1);
  table->AddValueCell(0, 1, Value(), 7);
  table->OnColumnHeaderClick(0, nullptr, nullptr, false);
  // One row without a text cell is enough to stop the sort: the rows stay as filled, and the value
  // cell with id 7 is still in row 1.
  EXPECT_EQ((std::vector<std::wstring>{L"b", L"<none>", L"a"}), ColumnTexts(*table, 0));
  EXPECT_EQ(7, table->GetCellID(0, 1));

  FillColumn(*table, 1, {L"z", L"y", L"x"});
  table->OnColumnHeaderClick(1, nullptr, nullptr, false);
  // A header that is not sortable ignores the click entirely, so neither its state nor the row
  // order changes.
  EXPECT_EQ(CTableHeaderCell::kUnsorted, table->GetColumnHeaderCell(1)->GetSortState());
  EXPECT_EQ((std::vector<std::wstring>{L"z", L"y", L"x"}), ColumnTexts(*table, 1));
}

TEST_F(TableModelTest, SortedRowsKeepTheirMeasuredHeights) {
  SetOverlay();
  auto table = MakeTable();
  table->m_fill = [](TestTable& t) {
    t.SetColumnDescriptions(Columns({L"Key", L"Notes"}, true), false);
    t.SetNumRows(2);
    t.AddTextCell(0, 0, L"b", 1);
    // Three lines make row 0 the taller one. Its key b sorts after a, so an ascending sort must
    // swap the two heights along with the rows.
    t.AddMultiLineTextCell(1, 0, {L"one", L"two", L"three"}, 1);
    t.AddTextCell(0, 1, L"a", 2);
    t.AddTextCell(1, 1, L"x", 2);
  };
  table->Synchronize();
  // The layout is held by value, because the click below changes the one the table keeps.
  const CTableLayout before = LayOut(*table);
  int tall = 0;
  int flat = 0;
  before.GetRowHeight(tall, 0);
  before.GetRowHeight(flat, 1);
  // With equal heights the swap could not be seen, so the test stops here in that case.
  ASSERT_GT(tall, flat);
  table->OnColumnHeaderClick(0, m_view->GetScreenDevice(), m_view.get(), false);
  const CTableLayout& after = *table->GetScreenLayout(1);
  int first = 0;
  int second = 0;
  after.GetRowHeight(first, 0);
  after.GetRowHeight(second, 1);
  EXPECT_EQ(flat, first);
  EXPECT_EQ(tall, second);
}

TEST_F(TableModelTest, ColumnOrderFromStoredPositions) {
  auto table = MakeTable();
  table->SetUserColumnOrder(true);
  table->SetColumnDescriptions(Columns({L"A", L"B", L"C"}), false);
  std::vector<int> order;
  // An empty order stands for the identity, so callers must not take it for a table without
  // columns.
  table->BuildColumnOrder(order);
  EXPECT_TRUE(order.empty());  // nothing stored: identity
  EXPECT_EQ(2, table->MapDisplayColumnToColumn(2));

  // Columns 0 and 1 both claim position 0: the second keeps none and gets the next number.
  StorePosition(100, 0);
  StorePosition(101, 0);
  StorePosition(102, 1);
  EXPECT_TRUE(table->HasStoredColumnPositions());
  table->BuildColumnOrder(order);
  // The order lists columns by display place. Column 0 keeps place 0, column 2 keeps place 1, and
  // column 1, which lost its claim, gets place 2.
  EXPECT_EQ((std::vector<int>{0, 2, 1}), order);
  EXPECT_EQ(2, table->MapColumnToDisplayColumn(1));
  EXPECT_EQ(1, table->MapDisplayColumnToColumn(2));

  // Without user column order the display mapping stays the identity.
  table->SetUserColumnOrder(false);
  EXPECT_EQ(1, table->MapColumnToDisplayColumn(1));
}

TEST_F(TableModelTest, CoordinatorsKeepTheirPositionWhenReplaced) {
  auto fixedFirst = MakeTable(0, true);
  // Scrolling starts behind a fixed first column, hence 1 here and 0 for the table without one.
  EXPECT_EQ(1, fixedFirst->GetHorizColumnScrollCoordinator().GetFirstVisibleColumn());
  auto table = MakeTable();
  EXPECT_EQ(0, table->GetHorizColumnScrollCoordinator().GetFirstVisibleColumn());

  DummyVerticalRowScrollCoordinator rows;
  table->GetVerticalRowScrollCoordinator().SetTopRow(3);
  // The new coordinator takes over the top row of the one it replaces, so the view does not jump.
  table->SetVerticalRowScrollCoordinator(&rows);
  EXPECT_EQ(3, rows.GetTopRowIdx());
  rows.SetTopRow(7);
  // Null brings back the table's own coordinator, again with the position carried over. It also
  // detaches the local object, which is destroyed before the table.
  table->SetVerticalRowScrollCoordinator(nullptr);
  EXPECT_EQ(7, table->GetVerticalRowScrollCoordinator().GetTopRowIdx());
  EXPECT_NE(&rows, &table->GetVerticalRowScrollCoordinator());

  CDummyHorizColumnScrollCoordinator columns;
  table->GetHorizColumnScrollCoordinator().SetFirstVisibleColumn(2);
  table->SetHorizColumnScrollCoordinator(&columns);
  EXPECT_EQ(2, columns.GetFirstVisibleColumn());
  // From column 2, three to the right is column 5, and that position must survive the switch back.
  columns.ScrollColumnsRight(3);
  table->SetHorizColumnScrollCoordinator(nullptr);
  EXPECT_EQ(5, table->GetHorizColumnScrollCoordinator().GetFirstVisibleColumn());
  // The table's own column scroll state never goes below 0.
  EXPECT_EQ(9, table->GetHorizColumnScrollCoordinator().ScrollColumnsLeft(9));
  // Scrolling left by 9 from column 5 stops at 0, although the call above still answers the 9 it
  // was asked for.
  EXPECT_EQ(0, table->GetHorizColumnScrollCoordinator().GetFirstVisibleColumn());
}

TEST_F(TableModelTest, RowScrollStateRefusesNegativeRowsAndRowRectangles) {
  DummyVerticalRowScrollCoordinator rows;
  // From row 0 this would lead to row -1. The assertion is recorded in the sink and the test runs
  // on.
  rows.ScrollUp(1);
  EXPECT_TRUE(diag::AssertSink::Has("m_topRowIdx >= 0"));
  rows.SetTopRow(-2);
  EXPECT_TRUE(diag::AssertSink::Has("topRow >= 0"));
  RECT rect{};
  SampleViewContext view(1);
  EXPECT_FALSE(rows.GetRowRect(rect, view));
  EXPECT_TRUE(diag::AssertSink::Has("A table's own row scroll state keeps no row rectangles"));
}

TEST_F(TableModelTest, CellsAreFiledOnceAndLookedUp) {
  auto table = MakeTable();
  const auto first = table->AddTextCell(1, 2, L"first", 11);
  EXPECT_TRUE(first.filed);
  // An occupied place keeps its cell; the refused one is destroyed (AddressSanitizer checks).
  const auto second = table->AddCell(1, 2, std::make_unique<CTableTextCell>(L"second", 2, 1, 12));
  // A refused cell still reports the place it was meant for, and the id found there stays 11.
  EXPECT_FALSE(second.filed);
  EXPECT_EQ(1, second.column);
  EXPECT_EQ(2, second.row);
  EXPECT_EQ(11, table->GetCellID(1, 2));
  EXPECT_FALSE(table->AddTextCell(1, 2, L"third", 13).filed);

  // An empty place answers -1, while a column without a description answers the invalid id.
  EXPECT_EQ(-1, table->GetCellID(0, 2));
  EXPECT_EQ(id::invalidID, table->GetColumnID(0));
  table->SetColumnDescriptions(Columns({L"A", L"B"}), false);
  EXPECT_EQ(1, table->FindColumnByHeaderText(L"B"));
  // An unknown text answers 0, the same as the first column, so 0 alone does not prove a match.
  EXPECT_EQ(0, table->FindColumnByHeaderText(L"missing"));
  std::vector<AString> headers;
  table->GetHeaderTexts(headers);
  EXPECT_EQ((std::vector<AString>{L"A", L"B"}), headers);

  std::vector<CTableCell*> found;
  EXPECT_EQ(1, table->FindCellsById(found, 11));
  table->RemoveCell(1, 2);
  EXPECT_EQ(nullptr, table->GetCell(1, 2));
}

TEST_F(TableModelTest, TransposedNumberedTableSelectsColumnsByHeaderClicks) {
  auto table = MakeTable(0, true);
  table->SetRowNumberColumn(true);
  table->m_transposed = true;  // one fixed column
  table->SetColumnDescriptions(Columns({L"A", L"B", L"C"}), false);
  // Column 0 holds the row numbers, so 1 and 2 are A and B. A click without the last flag selects
  // one column; with it, a click adds a column or takes a selected one out. The list keeps the
  // click order, hence {2, 1}.
  table->OnColumnHeaderClick(2, nullptr, nullptr, false);
  table->OnColumnHeaderClick(1, nullptr, nullptr, true);
  EXPECT_EQ((std::list<int>{2, 1}), table->GetSelectedColumns());
  table->OnColumnHeaderClick(2, nullptr, nullptr, true);
  EXPECT_EQ((std::list<int>{1}), table->GetSelectedColumns());
  table->OnColumnHeaderClick(0, nullptr, nullptr, true);  // the fixed column starts afresh
  EXPECT_EQ((std::list<int>{0}), table->GetSelectedColumns());
  table->PruneColumnSelection();
  EXPECT_EQ((std::list<int>{0}), table->GetSelectedColumns());
  // Column selection belongs to the transposed table: pruning keeps it there and empties it once
  // the table is upright again.
  table->m_transposed = false;
  table->PruneColumnSelection();
  EXPECT_TRUE(table->GetSelectedColumns().empty());
}

}  // namespace
