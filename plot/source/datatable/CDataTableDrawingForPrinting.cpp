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

}  // namespace

CDataTableDrawingForPrinting::CDataTableDrawingForPrinting(long id, CDataTableDataSource& source,
                                                           IPlotDoc& doc, int dataPage)
    : CDataTableDrawing(id, source, doc) {
  Invalidate(false);
  GetScrollCoordinator().SetCurrentPage(dataPage, true);
}

CDataTableDrawingForPrinting::~CDataTableDrawingForPrinting() = default;

bool CDataTableDrawingForPrinting::ShowsScrollBars(IDraw3DDevice* device) const {
  return !(device && device->GetDeviceType() == IDraw3DDevice::kPrinterDevice);
}

int CDataTableDrawingForPrinting::EstimateColumnBudget(CTableLayout&, IDraw3DDevice*,
                                                       IPlotRefreshContext*,
                                                       const OverlayLayoutAttribute*) {
  SetColumnBudget(static_cast<int>(GetNumColumns()));
  return GetColumnBudget();
}

void CDataTableDrawingForPrinting::RefreshTableOutput() { CTableDrawing::Invalidate(false); }

void CDataTableDrawingForPrinting::CountPrinterPages(IDraw3DDevice* device,
                                                     IPlotRefreshContext* context) {
  m_rowPages = CountRowPages(device, context);
  m_columnPages = CountColumnPages(device, context);
}

int CDataTableDrawingForPrinting::CountRowPages(IDraw3DDevice* device,
                                                IPlotRefreshContext* context) {
  CTableLayout layout;
  if (!GetScreenLayout(layout, device, context)) return 1;
  int result = 1;
  if (!layout.NeedsVerticalScrollBar()) return result;
  CDataTableScrollCoordinator& scroll = GetScrollCoordinator();
  const int fixed = static_cast<int>(GetNumFixedRows());
  const int last = static_cast<int>(GetNumRows()) - 1;
  scroll.SetTopRowDirect(fixed);
  while (scroll.GetTopRow() < last) {
    const int before = scroll.GetTopRow();
    if (!ScrollPageDown(ScrollDevice(device, context), context)) break;
    // A row taller than the paper scrolls by nothing: that page is the last.
    if (scroll.GetTopRow() <= before) break;
    ++result;
  }
  scroll.SetTopRowDirect(fixed);
  return result;
}

int CDataTableDrawingForPrinting::CountColumnPages(IDraw3DDevice* device,
                                                   IPlotRefreshContext* context) {
  CTableLayout layout;
  if (!GetScreenLayout(layout, device, context)) return 1;
  int result = 1;
  if (!layout.NeedsHorizontalScrollBar()) return result;
  CDataTableScrollCoordinator& scroll = GetScrollCoordinator();
  const int fixed = static_cast<int>(GetNumFixedColumns());
  const int last = static_cast<int>(GetNumColumns()) - 1;
  scroll.SetFirstColumnDirect(fixed);
  while (scroll.GetFirstColumn() < last) {
    const int before = scroll.GetFirstColumn();
    if (!ScrollPageRight(ScrollDevice(device, context), context, -1)) break;
    if (scroll.GetFirstColumn() <= before) break;
    ++result;
  }
  scroll.SetFirstColumnDirect(fixed);
  return result;
}

void CDataTableDrawingForPrinting::RecomputeLines(CTableLayout& layout, IDraw3DDevice* device,
                                                  IPlotRefreshContext* context) {
  const CDataTableScrollCoordinator& scroll = GetScrollCoordinator();
  ComputeColumnLines(layout, scroll.GetFirstColumn(), scroll.GetTopRow(), device, context,
                     IsClipLastColumn(), false, true);
  ComputeRowLines(layout, scroll.GetFirstColumn(), scroll.GetTopRow(), device, context,
                  IsClipLastColumn(), false, true);
}

void CDataTableDrawingForPrinting::DrawPrinterPage(IDraw3DDevice* device, const CTableLayout&,
                                                   IPlotRefreshContext* context) {
  if (!device || !context) return;
  if (!KX_ASSERT(device->GetDeviceType() == IDraw3DDevice::kPrinterDevice)) return;
  CTableLayout screen;
  IDraw3DDevice* scrollDevice = ScrollDevice(device, context);
  if (!GetScreenLayout(screen, scrollDevice, context)) return;
  CDataTableScrollCoordinator& scroll = GetScrollCoordinator();
  const int fixedRows = static_cast<int>(GetNumFixedRows());
  const int fixedColumns = static_cast<int>(GetNumFixedColumns());
  const int k = m_printerPage;
  if (m_lastPrintedPage != kNoPagePrinted && k - 1 == m_lastPrintedPage) {
    if ((k - 1) % m_columnPages != 0) {
      ScrollPageRight(scrollDevice, context, -1);
    } else {
      scroll.SetFirstColumnDirect(fixedColumns);
      ScrollPageDown(scrollDevice, context);
    }
  } else {
    const int rowPage = (k - 1) / m_columnPages;
    const int columnPage = (k - 1) % m_columnPages;
    scroll.SetFirstColumnDirect(fixedColumns);
    scroll.SetTopRowDirect(fixedRows);
    for (int i = 0; i < rowPage; ++i) ScrollPageDown(scrollDevice, context);
    for (int i = 0; i < columnPage; ++i) ScrollPageRight(scrollDevice, context, -1);
  }
  if (GetScreenLayout(screen, scrollDevice, context)) {
    RecomputeLines(screen, scrollDevice, context);
    StoreScreenLayout(context->GetViewID(), screen);
  }
  CTableLayout printed;
  if (GetScreenLayout(printed, device, context)) CTableDrawing::DrawTable(device, printed, context);
  m_lastPrintedPage = k;
}
