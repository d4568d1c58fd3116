/*
 * Turns a column into a draggable rectangle and a dropped rectangle into a column move. Both
 * directions ask the table for a fresh screen layout. The rectangle handed out and taken back is
 * in logical coordinates, while the column under a drop is looked up in device pixels. The column
 * index has to be set before either call.
 */
#include "tables/CColumnRectManipulator.h"

#include "kxscene/device/IDraw3DDevice.h"
#include "mfc/core/CRect.h"
#include "plot/IPlotRefreshContext.h"
#include "probes/RectPositionConstraints.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableLayout.h"
#include "tables/IHorizColumnScrollCoordinator.h"

CColumnRectManipulator::CColumnRectManipulator(CTableDrawing* table) : m_pTable(table) {}

CColumnRectManipulator::~CColumnRectManipulator() = default;

void CColumnRectManipulator::GetRect(RECT& out, RectPositionConstraints& position,
                                     RectSizeConstraints&, IDraw3DDevice* device,
                                     IPlotRefreshContext* context) {
  // Without a context or a layout the caller gets an empty rectangle and untouched position
  // limits.
  out = RECT{};
  CTableLayout layout;
  if (!context || !m_pTable->GetScreenLayout(layout, device, context)) return;
  CRect table(layout.m_rect);
  context->DeviceToScreenRect(device, table);
  long W = 0;
  long H = 0;
  // The view's client size stands in when there is no device or it reports no size.
  if (!device || !device->GetDeviceSize(W, H)) {
    W = context->GetViewClientRect().Width();
    H = context->GetViewClientRect().Height();
  }
  const bool clipLast = m_pTable->IsClipLastColumn();
  RECT lastRect;
  layout.GetColumnRect(lastRect, 0, static_cast<int>(m_pTable->GetNumColumns()) - 1, clipLast,
                       false);
  CRect last(lastRect);
  context->DeviceToScreenRect(device, last);
  RECT columnRect;
  // Counted from the first visible column, so the rectangle follows horizontal scrolling.
  layout.GetColumnRect(columnRect,
                       m_pTable->GetHorizColumnScrollCoordinator().GetFirstVisibleColumn(),
                       m_column, clipLast, true);
  CRect column(columnRect);
  context->DeviceToScreenRect(device, column);
  const long w = column.right - column.left;
  CRect limit(static_cast<long>(0.5 * w + W - table.right), H - table.top, w + last.right,
              table.bottom);
  context->ScreenToLogicalRect(device, limit);
  position.m_logical = true;
  position.m_minVisibleTop = limit.top;
  position.m_minVisibleBottom = limit.bottom;
  position.m_minVisibleLeft = limit.left;
  position.m_minVisibleRight = limit.right;
  context->ScreenToLogicalRect(device, column);
  out = column;
}

void CColumnRectManipulator::SetRect(IPlotRefreshContext* context, IDraw3DDevice* device,
                                     const RECT& rect, bool, bool sizeChanged) {
  // A drag that also resizes is dropped whole, its move included.
  if (sizeChanged || !context) return;
  CTableLayout layout;
  if (!m_pTable->GetScreenLayout(layout, device, context)) return;
  CRect dropped(rect);
  context->LogicalToScreenRect(device, dropped);
  context->ScreenToDeviceRect(device, dropped);
  // The centre decides: a rectangle from 100 to 160 looks up x = 130.
  const int x = static_cast<int>(0.5 * (dropped.right - dropped.left) + dropped.left);
  const int target =
      layout.ColumnAtX(x, m_pTable->GetHorizColumnScrollCoordinator().GetFirstVisibleColumn(),
                       static_cast<int>(m_pTable->GetNumFixedColumns()));
  m_pTable->MoveColumn(m_column, target, context, device);
}
