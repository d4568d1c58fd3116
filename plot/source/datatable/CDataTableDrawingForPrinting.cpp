/*
 * Prints a data table by moving the scroll position of a private table and drawing what is visible
 * there once for each sheet. CountPrinterPages has to run before a table of several sheets is
 * drawn, because DrawPrinterPage uses its row and column page counts to turn a page number into a
 * scroll position. Each draw scrolls, stores the updated screen layout for the view and then asks
 * for the printer's layout. Counting and drawing share one scroll coordinator, so the count puts
 * the position back when it is done.
 */
#include "datatable/CDataTableDrawingForPrinting.h"

#include "datatable/CDataTableScrollCoordinator.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "plot/IPlotRefreshContext.h"

namespace {

// Scrolls go through the screen device: the kept layout stays the screen's, and the printer's
// is scaled from it whenever it is asked for.
IDraw3DDevice* ScrollDevice(IDraw3DDevice* device, IPlotRefreshContext* context) {
  IDraw3DDevice* screen = context ? context->GetScreenDevice() : nullptr;
  return screen ? screen : device;
}

// The pages a walk from the first scrollable position takes, one a scroll that moves on; the
// position is set back to the start afterwards. A scroll that reports moving without moving (a
// row taller than the paper) ends the walk.
template <class Get, class Set, class Scroll>
int CountScrolledPages(int first, int last, Get position, Set setPosition, Scroll scroll) {
  // Starts at 1 because the first page needs no scroll. With first = 2, last = 9 and scrolls to 6
  // and then 9, the result is 3. With first >= last the loop is skipped and the result stays 1.
  int result = 1;
  setPosition(first);
  while (position() < last) {
    const int before = position();
    if (!scroll() || position() <= before) break;
    ++result;
  }
  setPosition(first);
  return result;
}

}  // namespace

CDataTableDrawingForPrinting::CDataTableDrawingForPrinting(long id, CDataTableDataSource& source,
                                                           IPlotDoc& doc, int dataPage)
    : m_table(id, source, doc) {
  // The flag is set first so that the calls after it already work on a printout. With it set,
  // RefreshTableOutput invalidates only this table and leaves the document's output alone.
  m_table.m_bPrintout = true;
  m_table.Invalidate(false);
  m_table.GetScrollCoordinator().SetCurrentPage(dataPage, true);
}

CDataTableDrawingForPrinting::~CDataTableDrawingForPrinting() = default;

void CDataTableDrawingForPrinting::CountPrinterPages(IDraw3DDevice* device,
                                                     IPlotRefreshContext* context) {
  m_rowPages = CountRowPages(device, context);
  m_columnPages = CountColumnPages(device, context);
}

int CDataTableDrawingForPrinting::CountRowPages(IDraw3DDevice* device,
                                                IPlotRefreshContext* context) {
  CTableLayout layout;
  // A table without a layout counts as one page, like one that fits. The counts therefore stay at
  // least 1, which DrawPrinterPage relies on when it divides by them.
  if (!m_table.GetScreenLayout(layout, device, context) || !layout.NeedsVerticalScrollBar())
    return 1;
  CDataTableScrollCoordinator& scroll = GetScrollCoordinator();
  return CountScrolledPages(
      static_cast<int>(m_table.GetNumFixedRows()), static_cast<int>(m_table.GetNumRows()) - 1,
      [&] { return scroll.GetTopRow(); }, [&](int row) { scroll.SetTopRowDirect(row); },
      [&] { return m_table.ScrollPageDown(ScrollDevice(device, context), context); });
}

int CDataTableDrawingForPrinting::CountColumnPages(IDraw3DDevice* device,
                                                   IPlotRefreshContext* context) {
  CTableLayout layout;
  if (!m_table.GetScreenLayout(layout, device, context) || !layout.NeedsHorizontalScrollBar())
    return 1;
  CDataTableScrollCoordinator& scroll = GetScrollCoordinator();
  return CountScrolledPages(
      static_cast<int>(m_table.GetNumFixedColumns()), static_cast<int>(m_table.GetNumColumns()) - 1,
      [&] { return scroll.GetFirstColumn(); },
      [&](int column) { scroll.SetFirstColumnDirect(column); },
      [&] { return m_table.ScrollPageRight(ScrollDevice(device, context), context, -1); });
}

void CDataTableDrawingForPrinting::RecomputeLines(CTableLayout& layout, IDraw3DDevice* device,
                                                  IPlotRefreshContext* context) {
  // The lines are computed from the coordinator's current position, so this has to run after the
  // scrolling is finished.
  const CDataTableScrollCoordinator& scroll = GetScrollCoordinator();
  m_table.ComputeColumnLines(layout, scroll.GetFirstColumn(), scroll.GetTopRow(), device, context,
                             m_table.IsClipLastColumn(), false, true);
  m_table.ComputeRowLines(layout, scroll.GetFirstColumn(), scroll.GetTopRow(), device, context,
                          m_table.IsClipLastColumn(), false, true);
}

void CDataTableDrawingForPrinting::DrawPrinterPage(IDraw3DDevice* device, const CTableLayout&,
                                                   IPlotRefreshContext* context) {
  if (!device || !context) return;
  if (!KX_ASSERT(device->GetDeviceType() == IDraw3DDevice::kPrinterDevice)) return;
  CTableLayout screen;
  IDraw3DDevice* scrollDevice = ScrollDevice(device, context);
  if (!m_table.GetScreenLayout(screen, scrollDevice, context)) return;
  CDataTableScrollCoordinator& scroll = GetScrollCoordinator();
  const int fixedRows = static_cast<int>(m_table.GetNumFixedRows());
  const int fixedColumns = static_cast<int>(m_table.GetNumFixedColumns());
  const int k = m_printerPage;
  // The next page in order needs only one move from where the last one left the table. Anything
  // else, the same page drawn again included, is positioned from the start.
  if (m_lastPrintedPage != kNoPagePrinted && k - 1 == m_lastPrintedPage) {
    // With 3 column pages, page 2 gives 1 % 3 = 1 and moves right. Page 4 gives 3 % 3 = 0, so it
    // returns to the first scrollable column and moves one page down.
    if ((k - 1) % m_columnPages != 0) {
      m_table.ScrollPageRight(scrollDevice, context, -1);
    } else {
      scroll.SetFirstColumnDirect(fixedColumns);
      m_table.ScrollPageDown(scrollDevice, context);
    }
  } else {
    // With 3 column pages, page 6 gives row page 5 / 3 = 1 and column page 5 % 3 = 2: one scroll
    // down and two to the right, the same place the step-by-step route reaches.
    const int rowPage = (k - 1) / m_columnPages;
    const int columnPage = (k - 1) % m_columnPages;
    scroll.SetFirstColumnDirect(fixedColumns);
    scroll.SetTopRowDirect(fixedRows);
    for (int i = 0; i < rowPage; ++i) m_table.ScrollPageDown(scrollDevice, context);
    for (int i = 0; i < columnPage; ++i) m_table.ScrollPageRight(scrollDevice, context, -1);
  }
  // The screen layout is fetched again after the scrolling and stored before the printer's layout
  // is requested below, since the latter is scaled from the stored one.
  if (m_table.GetScreenLayout(screen, scrollDevice, context)) {
    RecomputeLines(screen, scrollDevice, context);
    m_table.StoreScreenLayout(context->GetViewID(), screen);
  }
  // The table's own drawing, without the navigator the data table adds on the screen.
  CTableLayout printed;
  if (m_table.GetScreenLayout(printed, device, context))
    m_table.CTableDrawing::DrawTable(device, printed, context);
  // Set even if no printer layout was available, because the scroll position has already moved to
  // page k and the next page steps on from there.
  m_lastPrintedPage = k;
}
