/*
 * Loads a bitmap resource once in the constructor and derives the cell's size from the stored
 * dimensions, the table's margins and the plot scale at each call.
 */
#include "tables/CTableBitmapCell.h"

#include "mfc/app/ModuleState.h"
#include "plot/CTableRenderAttribute.h"
#include "tables/CTableDrawing.h"

CTableBitmapCell::CTableBitmapCell(int resourceID, int row, int column, long id)
    : CTableCell(row, column, id), m_resourceID(resourceID) {
  {
    // The macro switches the module state until the inner block closes, so the resource is looked
    // up in this module and the earlier state is back before the rest runs.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    m_bitmap.LoadBitmap(static_cast<UINT>(m_resourceID));
  }
  BITMAP info{};
  if (m_bitmap.GetBitmap(&info) == 0) return;
  const std::size_t size = static_cast<std::size_t>(info.bmWidthBytes) * info.bmHeight;
  m_bits.assign(size, 0);
  m_bitmap.GetBitmapBits(static_cast<DWORD>(size), m_bits.data());
  const CSize dimension = m_bitmap.GetBitmapDimension();
  m_width = dimension.cx;
  m_height = dimension.cy;
}

CTableBitmapCell::~CTableBitmapCell() { m_bitmap.DeleteObject(); }

int CTableBitmapCell::GetWidth(IDraw3DDevice*, IPlotRefreshContext* context, CTableDrawing& table) {
  const CSize margin = table.GetTableRenderAttribute(context)->GetMargin();
  return static_cast<int>((m_width + 2 * margin.cx) * table.GetGlobalPlotScaleFactor());
}

int CTableBitmapCell::GetHeight(IDraw3DDevice*, IPlotRefreshContext* context,
                                CTableDrawing& table) {
  const CSize margin = table.GetTableRenderAttribute(context)->GetMargin();
  // Adding 0.5 rounds to the nearest pixel where the width is cut: a height of 11 with margins of
  // 1 at scale 1.5 gives 19.5, so 20.
  return static_cast<int>(table.GetGlobalPlotScaleFactor() * (m_height + 2 * margin.cy) + 0.5);
}

bool CTableBitmapCell::Draw(int firstRow, int firstColumn, IDraw3DDevice* device,
                            IPlotRefreshContext* context, CTableDrawing& table) {
  RECT cell;
  return GetCellRect(cell, firstRow, firstColumn, device, context, table);
}
