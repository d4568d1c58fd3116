// The data table's view: no marker functions and no legend export, its context-menu items, the
// wheel as a thumb drag of the table, "&Reset" of the columns, and the print job's last page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataTableFixture.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTableScrollCoordinator.h"
#include "datatable/CDataTableView.h"
#include "kxscene/device/CPdfPrinterDC.h"
#include "mfc/core/CRect.h"
#include "mfc/gdi/CPrintInfo.h"
#include "mfc/menu/CMenu.h"
#include "plot/CDataTableDisplayTypeAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "support/TempDir.h"
#include "win32/WinClipboard.h"
#include "win32/WinMessages.h"

namespace {

// Drives a data table's view from outside, through mouse wheel calls, WM_COMMAND messages and
// print jobs, and checks the scroll position, columns, menu, clipboard or page counts that result.
// Make fills the document, lays the table out and sets m_view, which is null until then, so it has
// to run before Table, TopRow or any use of the view. The clipboard and its simulated failures
// live outside the fixture, so the clipboard test prepares them and switches the failures off
// again itself.
class DataTableViewTest : public DataTableTest {
 protected:
  // n values of `traces` traces, p a page, in a view of 600 x 400 pixels laid out.
  void Make(int n, int p, int traces = 1, const wchar_t* firstName = nullptr) {
    // The report names a trace when it first hears of it.
    if (firstName) m_owner.AddTrace(1, firstName);
    for (int t = 1; t <= traces; ++t) AddReal(t, CountingValues(n), CountingValues(n));
    Sync();
    bool created = false;
    CDataTableDisplayTypeAttribute* settings = nullptr;
    ASSERT_TRUE(Document().GetDocAttribServer().GetAttribForEdit(created, &settings, -1));
    settings->m_numDataPerPage = p;
    // The page size was changed after the first synchronisation, so a second one has to follow
    // before the plot is set up.
    Mediator().Synchronize(nullptr);
    const CRect size(0, 0, 600, 400);
    ASSERT_TRUE(Document().InitPlot(&Parent(), 25, "P", nullptr, &size));
    m_view = dynamic_cast<CDataTableView*>(Document().GetViews().front());
    ASSERT_NE(m_view, nullptr);
    ASSERT_NE(m_view->GetDataTableDrawing(), nullptr);
    m_view->UpdateLayout(false);
    m_view->GetDataTableDrawing()->Invalidate(true);
    ASSERT_TRUE(m_view->GetDataTableDrawing()->LayoutForScreen(m_view->GetScreenDevice(), m_view));
  }
  CDataTableDrawing& Table() { return *m_view->GetDataTableDrawing(); }
  int TopRow() { return Table().GetScrollCoordinator().GetTopRow(); }

  CDataTableView* m_view = nullptr;
};

TEST_F(DataTableViewTest, NoMarkerFunctionsNoLegendExportAndTheTablesOwnMenuItems) {
  Make(10, 2500);
  EXPECT_EQ(m_view->GetSupportedMarkerFuncs(), 0u);
  EXPECT_FALSE(m_view->SupportsLegendExport());
  CMenu menu;
  menu.CreatePopupMenu();
  std::vector<CCmdTarget*> targets;
  ASSERT_TRUE(m_view->InsertContextMenu(&menu, targets, 0, CPoint(10, 10)));
  const std::string items = menu.Describe();
  EXPECT_NE(items.find("|-|&Find ...|&Copy Page}"), std::string::npos) << items;
  // The pattern is 9 characters long, so a last occurrence at size() - 9 means that the text ends
  // with it: Reset is the last item and has a separator before it.
  EXPECT_EQ(items.rfind("|-|&Reset"), items.size() - 9) << items;
  EXPECT_EQ(items.find("&Marker"), std::string::npos) << items;
  EXPECT_EQ(items.find("Export Legend"), std::string::npos) << items;
  EXPECT_EQ(items.find("|-|-|"), std::string::npos) << items;
}

TEST_F(DataTableViewTest, AWheelNotchIsATwoPixelThumbDragForwardTowardsTheTop) {
  // All 2500 rows share one page, far more than 400 pixels can show, which leaves room to scroll.
  Make(2500, 2500);
  const int first = TopRow();
  // A quarter notch drags by nothing.
  m_view->HandleMouseWheel(10, 10, -30, 0);
  EXPECT_EQ(TopRow(), first);
  m_view->HandleMouseWheel(10, 10, -120, 0);
  const int down = TopRow();
  EXPECT_GT(down, first);
  m_view->HandleMouseWheel(10, 10, -240, 0);
  EXPECT_GT(TopRow(), down);
  // The turns down came to -120 - 240 = -360, and these two add 360, so the top row must be the
  // first one again.
  m_view->HandleMouseWheel(10, 10, 240, 0);
  m_view->HandleMouseWheel(10, 10, 120, 0);
  EXPECT_EQ(TopRow(), first);
}

TEST_F(DataTableViewTest, ResetBringsTheColumnsBackToTheirOrderAndWidths) {
  Make(10, 2500, 3);
  CDataTableDrawing& table = Table();
  // MoveColumn takes the view before the device, ResizeColumn the device before the view.
  table.MoveColumn(4, 2, m_view, m_view->GetScreenDevice());
  table.ResizeColumn(3, 40, m_view->GetScreenDevice(), m_view);
  // Both changes must have taken hold first, or the checks after the reset would pass on a table
  // that was never altered.
  ASSERT_NE(table.MapColumnToDisplayColumn(4), 4);
  ASSERT_TRUE(table.HaveColumnWidthsChanged());
  m_view->SendMessage(WM_COMMAND, CDataTableView::kCmdResetColumnSequence, 0);
  EXPECT_EQ(table.MapColumnToDisplayColumn(4), 4);
  EXPECT_FALSE(table.HaveColumnWidthsChanged());
  EXPECT_FALSE(table.HasStoredColumnPositions());
}

TEST_F(DataTableViewTest, CopyPagePutsThePageOnTheClipboardUnlessItCannotBeOpened) {
  Make(2, 2500, 1, L"\u03b1\u03b2");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  ASSERT_TRUE(SetClipboardText("before"));
  CloseClipboard();
  // The flag is still set when the text is read back below, so GetClipboardText has to work in
  // spite of it.
  SetClipboardFailures(true, false);
  m_view->SendMessage(WM_COMMAND, CDataTableView::kCmdCopyPage, 0);
  std::string text;
  ASSERT_TRUE(GetClipboardText(text));
  EXPECT_EQ(text, "before");
  SetClipboardFailures(false, false);
  m_view->SendMessage(WM_COMMAND, CDataTableView::kCmdCopyPage, 0);
  ASSERT_TRUE(GetClipboardText(text));
  EXPECT_EQ(text.substr(0, 2), "\t\t");
  // The trace's name reaches the clipboard as UTF-8.
  EXPECT_NE(text.find("\xce\xb1\xce\xb2"), std::string::npos) << text;
  // The leading line break ties the match to a whole line: row number 2, then the second counting
  // value as x and as y.
  EXPECT_NE(text.find("\r\n2\t2.000000\t2.000000\r\n"), std::string::npos) << text;
}

TEST_F(DataTableViewTest, APrintedRangeEndsAtItsLastPageOrAtThePrintoutsLast) {
  // The 300 rows form one table page but need more than three printed ones, so the range 2 to 3
  // ends before the printout does.
  Make(300, 300);
  TempDir dir("datatable-print");
  {
    CPdfPrinterDC printer((dir / "all.pdf").string(), 600, 400);
    CPrintInfo info;
    const int printed = m_view->PrintTo(&printer, &info);
    ASSERT_GT(printed, 3);
    EXPECT_EQ(info.GetMaxPage(), static_cast<UINT>(printed));
    EXPECT_EQ(Table().GetPrintingDrawing(), nullptr);
  }
  CPdfPrinterDC printer((dir / "two.pdf").string(), 600, 400);
  CPrintInfo info;
  info.m_nFromPage = 2;
  info.m_nToPage = 3;
  EXPECT_EQ(m_view->PrintTo(&printer, &info), 2);
  // The maximum is a page number and not a count: pages 2 to 3 print 3 - 2 + 1 = 2 pages, yet the
  // maximum is 3.
  EXPECT_EQ(info.GetMaxPage(), 3u);
}

}  // namespace
