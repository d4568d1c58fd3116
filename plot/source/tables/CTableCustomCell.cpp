/*
 * Insets a cell's rectangle by the scaled margins and passes what is left to the subclass's
 * DrawContent, unless too little remains. Rectangles here have y upward, so top is greater than
 * bottom and the height is top less bottom.
 */
#include "tables/CTableCustomCell.h"

#include "plot/CTableRenderAttribute.h"
#include "tables/CTableDrawing.h"

CTableCustomCell::CTableCustomCell(int row, int column, long id) : CTableCell(row, column, id) {}

CTableCustomCell::CTableCustomCell(int column, long id) : CTableCell(column, id) {}

RECT CTableCustomCell::GetContentRect(int firstRow, int firstColumn, IDraw3DDevice* device,
                                      IPlotRefreshContext* context, CTableDrawing& table) const {
  RECT r;
  if (m_bHeaderCell) {
    GetHeaderCellRect(r, firstColumn, device, context, table);
  } else {
    GetCellRect(r, firstRow, firstColumn, device, context, table);
  }
  const double f = GetDeviceFactor(device);
  const double s = table.GetGlobalPlotScaleFactor();
  const CSize margin = table.GetTableRenderAttribute(context)->GetMargin();
  // At f 1, s 2 and a margin of 3 both margins need 12: a cell 10 high is returned whole, while
  // one exactly 12 high is inset to no height and Draw skips it.
  if (f * 2 * s * margin.cy > r.top - r.bottom) return r;
  const long dx = static_cast<long>(f * s * margin.cx);
  const long dy = static_cast<long>(f * s * margin.cy);
  return RECT{r.left + dx, r.top - dy, r.right - dx, r.bottom + dy};
}

bool CTableCustomCell::Draw(int firstRow, int firstColumn, IDraw3DDevice* device,
                            IPlotRefreshContext* context, CTableDrawing& table) {
  const RECT content = GetContentRect(firstRow, firstColumn, device, context, table);
  if (content.top <= content.bottom || content.right - content.left < 1) return false;
  DrawContent(firstRow, firstColumn, content, device, context, table);
  return true;
}
