// The data table's pages and scroll position: clamped pages, the output rebuilt only when the
// number of rows on the page changes, clamped scrolling, the found cell brought into view and
// the rows per page of a saved plot outside its range, repaired on reading.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DataTableDrawingFixture.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "plot/PlotAttributeServer.h"

namespace {

// A second table drawing over the plot's table source that counts the find dialog's notices.
class NoticeCountingTable : public CDataTableDrawing {
 public:
  using CDataTableDrawing::CDataTableDrawing;
  // Counts and does not call the base version, so no find dialog is needed to see the notices.
  void NotifyFindDialogOfPageChange() override { ++m_findNotes; }
  int m_findNotes = 0;
};

// Sets up tables by number of values and page size. The plot's own table serves most tests; the
// second table is made where notices are counted.
class DataTableScrollTest : public DataTableDrawingTest {
 protected:
  // The plot's table over n rows, p per page.
  CDataTableDrawing& Counting(int n, int p, bool transposed = false) {
    // Without values no trace is added at all, which gives a table with no columns, not one with
    // an empty column.
    if (n > 0) AddReal(1, CountingValues(n), CountingValues(n));
    Sync();
    EditSettings([&](CDataTableDisplayTypeAttribute& s) {
      s.m_numDataPerPage = p;
      s.m_transposeTable = transposed;
    });
    Rebuild();
    return Table();
  }
  void TearDown() override {
    // The second table was built on the plot's source and document, so it must go before the base
    // fixture takes those down.
    m_noticing.reset();
    DataTableDrawingTest::TearDown();
  }
  NoticeCountingTable& Noticing() {
    m_noticing =
        std::make_unique<NoticeCountingTable>(9001, *Mediator().GetDataTableSource(), Document());
    // This table is made outside the plot's rebuild, so its pages have to be worked out here
    // before a test moves between them.
    m_noticing->UpdatePaging();
    return *m_noticing;
  }
  // Whether the output was rebuilt since the last layout: the engine dropped every cell.
  bool Rebuilt() {
    // The flag is read before the layout, which clears it. Each call therefore also sets the
    // starting point for the next one.
    const bool rebuilt = Table().IsLayoutResetPending();
    LayOut();
    return rebuilt;
  }
  std::unique_ptr<NoticeCountingTable> m_noticing;
};

TEST_F(DataTableScrollTest, PagesCountByTheRowsPerPage) {
  struct Case {
    int values;
    int perPage;
    int pages;
    int lastPageRows;
  };
  // No values still give one page, with 0 rows. Ten values at five a page fill two pages exactly,
  // without an empty third, and eleven leave one row on a third page.
  for (const Case& c : {Case{0, 2500, 1, 0}, Case{10, 5, 2, 5}, Case{11, 5, 3, 1}}) {
    SCOPED_TRACE(c.values);
    TearDown();
    SetUp();
    CDataTableDrawing& table = Counting(c.values, c.perPage);
    EXPECT_EQ(table.GetNumPages(), c.pages);
    table.GetScrollCoordinator().SetCurrentPage(c.pages - 1, true);
    EXPECT_EQ(table.GetRowsOnCurrentPage(), c.lastPageRows);
  }
}

TEST_F(DataTableScrollTest, AnEmptyTableStaysOnItsOnlyPageAndNotifiesNothing) {
  Counting(0, 2500);
  NoticeCountingTable& table = Noticing();
  // Page 5 is clamped to 0, where the table already is, so no move took place and there is nothing
  // to tell.
  table.GetScrollCoordinator().SetCurrentPage(5, true);
  EXPECT_EQ(table.GetCurrentPage(), 0);
  EXPECT_EQ(table.m_findNotes, 0);
}

TEST_F(DataTableScrollTest, APageMoveTellsTheFindDialogUnlessItFollowsAFoundCell) {
  Counting(12, 5);
  NoticeCountingTable& table = Noticing();
  table.GetScrollCoordinator().SetCurrentPage(1, true);
  // Twelve values at five a page make pages 0 to 2; this goes from 1 to 2, so both calls are real
  // moves and both are counted.
  table.GetScrollCoordinator().NextPage();
  EXPECT_EQ(table.m_findNotes, 2);
  // The second argument says whether to tell the find dialog. The page still changes, but the
  // count stays at 2.
  table.GetScrollCoordinator().SetCurrentPage(0, false);
  EXPECT_EQ(table.m_findNotes, 2);
  EXPECT_EQ(table.GetCurrentPage(), 0);
}

TEST_F(DataTableScrollTest, TheOutputIsRebuiltOnlyWhenThePageChangesItsRowCount) {
  CDataTableDrawing& table = Counting(12, 5);
  PlaceTable();
  // Called for its effect: it lays the table out and clears the flag left by the setup, so the
  // checks below see the page moves alone.
  Rebuilt();
  CDataTableScrollCoordinator& scroll = table.GetScrollCoordinator();
  scroll.SetCurrentPage(1, true);  // full to full: the cells only
  EXPECT_FALSE(Rebuilt());
  // Cells are addressed by column, then row. Column 0 holds the running number of the value,
  // column 1 the sweep, so page 1 starts at 6 in both.
  EXPECT_EQ(table.GetCellText(1, 0), L"6.000000");
  EXPECT_EQ(table.GetCellText(0, 0), L"6");
  scroll.SetCurrentPage(2, true);  // to the short last page
  EXPECT_TRUE(Rebuilt());
  EXPECT_EQ(table.GetNumRows(), 2u);
  EXPECT_TRUE(scroll.IsShortPageShown());
  scroll.SetCurrentPage(0, true);  // back to a full page: rebuilt, then the cells
  EXPECT_TRUE(Rebuilt());
  EXPECT_EQ(table.GetNumRows(), 5u);
  EXPECT_EQ(table.GetCellText(1, 0), L"1.000000");
  EXPECT_EQ(table.GetCellText(0, 4), L"5");
  EXPECT_FALSE(scroll.IsShortPageShown());
  scroll.SetCurrentPage(1, true);
  EXPECT_FALSE(Rebuilt());
}

TEST_F(DataTableScrollTest, ScrollingStaysInsideTheTable) {
  CDataTableDrawing& table = Counting(5, 2500);
  CDataTableScrollCoordinator& scroll = table.GetScrollCoordinator();
  scroll.ScrollDown(0);
  EXPECT_EQ(scroll.GetTopRow(), 0);
  scroll.ScrollDown(100);
  // The last of the five rows can become the top row, index 4, but the table cannot be scrolled
  // past it.
  EXPECT_EQ(scroll.GetTopRow(), 4);
  scroll.ScrollUp(100);
  EXPECT_EQ(scroll.GetTopRow(), 0);
  scroll.ScrollRight(10);
  EXPECT_EQ(scroll.GetFirstColumn(), 2);  // no scrollable column: the first one stays
  scroll.SetFirstColumn(1);
  EXPECT_EQ(scroll.GetFirstColumn(), 2);
}

TEST_F(DataTableScrollTest, AnEmptyTableKeepsValidScrollPositions) {
  CDataTableDrawing& table = Counting(0, 2500);
  CDataTableScrollCoordinator& scroll = table.GetScrollCoordinator();
  scroll.ScrollDown(3);
  scroll.ScrollRight(3);
  // Even with no trace the first column stays 2, behind the number and sweep columns, so the
  // position does not depend on a column being there.
  EXPECT_EQ(scroll.GetTopRow(), 0);
  EXPECT_EQ(scroll.GetFirstColumn(), 2);
}

TEST_F(DataTableScrollTest, ARowInsideTheHeaderIsNoTopRow) {
  AddCharacteristics({503, 504});
  CDataTableDrawing& table = Counting(10, 2500);
  // The two characteristics take rows 0 and 1, which do not scroll, so the first row that can be
  // on top is 2 and a request for 1 is raised to it.
  ASSERT_EQ(table.GetNumFixedRows(), 2u);
  CDataTableScrollCoordinator& scroll = table.GetScrollCoordinator();
  EXPECT_EQ(scroll.GetTopRow(), 2);
  scroll.SetTopRow(1);
  EXPECT_EQ(scroll.GetTopRow(), 2);
  scroll.SetTopRow(5);
  EXPECT_EQ(scroll.GetTopRow(), 5);
}

TEST_F(DataTableScrollTest, ATransposedPageFillsFortyColumnsFromTheFirstVisibleOne) {
  CDataTableDrawing& table = Counting(2600, 2500, true);
  // The 2500 values of the page become columns, with one more in front for the headings. Column
  // 100 therefore shows value 100.
  ASSERT_EQ(table.GetNumColumns(), 2501u);
  CDataTableScrollCoordinator& scroll = table.GetScrollCoordinator();
  scroll.SetFirstColumn(100);
  EXPECT_EQ(table.GetCellText(100, 0), L"100.000000");
  EXPECT_EQ(table.GetCellText(139, 1), L"139.000000");
  // Forty columns from 100 are 100 to 139, so 140 is still empty. The header cells reach ten
  // further, to 149. Scrolling by 40 moves both limits along, to 179 and 189.
  EXPECT_EQ(table.GetCellText(140, 1), L"");
  EXPECT_EQ(table.GetColumnHeaderCell(149)->GetHeaderLines(), std::vector<AString>{L"149"});
  EXPECT_EQ(table.GetColumnHeaderCell(150), nullptr);
  scroll.ScrollRight(40);
  EXPECT_EQ(table.GetCellText(179, 1), L"179.000000");
  EXPECT_EQ(table.GetColumnHeaderCell(189)->GetHeaderLines(), std::vector<AString>{L"189"});
}

// A saved count outside 1 to 10000 is read as the 2500 rows a table shows for it, with a
// message that names it, and is saved so; one set in the plot counts as 2500 too.
TEST_F(DataTableScrollTest, RowsPerPageOutsideTheirRangeCountAsTwentyFiveHundredAndLoadRepaired) {
  CDataTableDrawing& table = Counting(3000, 10);
  // Just below the range, a negative number, and just above it.
  for (const int damaged : {0, -3, 10001}) {
    CDataTableDisplayTypeAttribute saved;
    // The attribute takes the bad number as it is and writes it out; the repair happens on
    // reading.
    saved.m_numDataPerPage = damaged;
    io::CBlock file(L"Plot");
    saved.DoDataExchange(file, false);
    GetRecordingMessageManager().Clear();
    CDataTableDisplayTypeAttribute read;
    EXPECT_EQ(read.DoDataExchange(file, true), io::kReadNotTaken) << damaged;
    EXPECT_EQ(read.m_numDataPerPage, 2500) << damaged;
    ASSERT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45181}) << damaged;
    EXPECT_EQ(GetRecordingMessageManager().GetLastMessage()->GetArgs(),
              (std::vector<AString>{L"NumDataPerPage", AString::Format(L"%d", damaged), L"2500"}));
  }
  CDataTableDisplayTypeAttribute saved;
  saved.m_numDataPerPage = 0;
  io::CBlock file(L"Plot");
  saved.DoDataExchange(file, false);
  CDataTableDisplayTypeAttribute read;
  read.DoDataExchange(file, true);
  // Puts the repaired number into the plot, so the rest checks what the table makes of it: 3000
  // values at 2500 a page are two pages, and the second starts at index 2500 with number 2501.
  EditSettings(
      [&](CDataTableDisplayTypeAttribute& s) { s.m_numDataPerPage = read.m_numDataPerPage; });
  Rebuild();
  EXPECT_EQ(table.GetNumDataPerPage(), 2500);
  EXPECT_EQ(table.GetNumPages(), 2);
  EXPECT_EQ(table.GetNumRows(), 2500u);
  table.GetScrollCoordinator().SetCurrentPage(1, true);
  EXPECT_EQ(table.GetPageStartIndex(), 2500);
  EXPECT_EQ(table.GetCellText(0, 0), L"2501");
  const CDataTableDisplayTypeAttribute* settings = nullptr;
  ASSERT_TRUE(Document().GetDocAttribServer().GetAttrib(&settings, -1));
  io::CBlock again(L"Plot");
  // The settings come back as const, and the exchange needs an object it may change, so a copy is
  // written. The copy belongs to the test.
  std::unique_ptr<CDataTableDisplayTypeAttribute> kept(settings->CloneAttribute());
  kept->DoDataExchange(again, false);
  CDataTableDisplayTypeAttribute reread;
  GetRecordingMessageManager().Clear();
  // The number saved is now a valid one, so reading it again repairs nothing and sends no message.
  EXPECT_EQ(reread.DoDataExchange(again, true), io::kReadOK);
  EXPECT_EQ(reread.m_numDataPerPage, 2500);
  EXPECT_TRUE(GetRecordingMessageManager().GetMessageIDs().empty());
  // Set directly, without reading a file: the attribute is not repaired, but the table's answer
  // still falls back to 2500.
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_numDataPerPage = -4; });
  EXPECT_EQ(table.GetNumDataPerPage(), 2500);
}

TEST_F(DataTableScrollTest, TheFoundCellBringsItsPageAndRowIntoView) {
  CDataTableDrawing& table = Counting(30, 10);
  PlaceTable();
  // Index 25 at ten rows a page is page 2, row 5. The ID is the sweep's, so the cell highlighted
  // is in column 1.
  table.SetFoundCell(Mediator().GetPrimarySweepSource()->GetID(), 25);
  EXPECT_TRUE(table.ScrollToFoundCell(*m_view->GetScreenDevice(), *m_view));
  EXPECT_EQ(table.GetCurrentPage(), 2);
  EXPECT_TRUE(table.IsCellHighlighted(1, 5));
  EXPECT_FALSE(table.IsCellHighlighted(1, 4));
  // Already on its page and in full view: nothing moves.
  EXPECT_FALSE(table.ScrollToFoundCell(*m_view->GetScreenDevice(), *m_view));
  table.ClearFoundCell();
  EXPECT_FALSE(table.IsCellHighlighted(1, 5));
}

TEST_F(DataTableScrollTest, AFoundRowBelowTheViewComesToTheMiddleOfTheRowsShown) {
  CDataTableDrawing& table = Counting(300, 300);
  PlaceTable();
  LayOut();
  table.SetFoundCell(Mediator().GetPrimarySweepSource()->GetID(), 200);
  EXPECT_TRUE(table.ScrollToFoundCell(*m_view->GetScreenDevice(), *m_view));
  const int top = table.GetScrollCoordinator().GetTopRow();
  // The row found is 200. The top row must lie above it, so that it is not the first one shown,
  // yet near enough to keep it in view; the exact value depends on how many rows fit.
  EXPECT_GT(top, 150);
  EXPECT_LT(top, 200);
  EXPECT_EQ(table.GetCurrentPage(), 0);
}

TEST_F(DataTableScrollTest, PageMovesAndTheirRangeTexts) {
  CDataTableDrawing& table = Counting(11, 5);
  std::vector<AString> texts;
  EXPECT_EQ(table.GetPageRangeTexts(texts), 3);
  EXPECT_EQ(texts, (std::vector<AString>{L"1.000000 - 5.000000", L"6.000000 - 10.000000",
                                         L"11.000000 - 11.000000"}));
  table.PreviousPage();
  EXPECT_EQ(table.GetCurrentPage(), 0);
  table.NextPage();
  table.NextPage();
  EXPECT_EQ(table.GetCurrentPage(), 2);
  // There are three pages, so page 7 is clamped to the last, index 2, just as going back from page
  // 0 stays there.
  table.GoToPage(7);
  EXPECT_EQ(table.GetCurrentPage(), 2);
  table.GoToPage(0);
  EXPECT_EQ(table.GetCurrentPage(), 0);
}

TEST_F(DataTableScrollTest, AFilterThatEmptiesTheCurrentPageGivesAnEmptyPageThenPageOne) {
  const long id = AddReal(1, CountingValues(12), CountingValues(12));
  Sync();
  EditSettings([](CDataTableDisplayTypeAttribute& s) { s.m_numDataPerPage = 5; });
  Rebuild();
  CDataTableDrawing& table = Table();
  table.GoToPage(2);
  ASSERT_EQ(table.GetCurrentPage(), 2);
  // The limit leaves 4 of the 12 values, but the table still stands on page 2, which would start
  // at index 10. The row count there must be 0, not negative, until the rebuild returns to page 0
  // with its 4 rows.
  EditAttribute(id, [](CDataTableDataAttribute& c) {
    c.m_specifyMax = c.m_maxSpecified = true;
    c.m_maxValue = Value(4.0, Units::knone);
  });
  EXPECT_EQ(table.GetRowsOnCurrentPage(), 0);
  Rebuild();
  EXPECT_EQ(table.GetCurrentPage(), 0);
  EXPECT_EQ(table.GetRowsOnCurrentPage(), 4);
  EXPECT_EQ(table.GetNumRows(), 4u);
}

}  // namespace
