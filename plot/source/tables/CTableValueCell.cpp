/*
 * Turns a stored value into text on demand and passes that text to the shared helpers of
 * CTableTextCell, so a value cell is measured and drawn the way a text cell is. The width and the
 * drawing both start from GetValueText, while the height does not depend on the value.
 */
#include "tables/CTableValueCell.h"

#include "plot/CTableRenderAttribute.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableTextCell.h"

CTableValueCell::CTableValueCell(const Value& value, int row, int column, long id)
    : CTableCell(row, column, id), m_value(value) {}

AString CTableValueCell::GetValueText(CTableDrawing& table) const {
  AString text;
  // The table takes the column before the row, the reverse of this class's constructor. If it
  // writes nothing, the text stays empty.
  table.FormatCellValue(text, m_value, m_id, m_column, m_row);
  return text;
}

int CTableValueCell::GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context,
                              CTableDrawing& table) {
  return CTableTextCell::MeasureWidth(GetValueText(table), device, context, table);
}

int CTableValueCell::GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context,
                               CTableDrawing& table) {
  return CTableTextCell::MeasureHeight(device, context, table);
}

RECT CTableValueCell::DrawValueText(int firstRow, int firstColumn, IDraw3DDevice* device,
                                    IPlotRefreshContext* context, CTableDrawing& table,
                                    COLORREF textColor, bool bold, double sizeFactor) {
  return CTableTextCell::DrawFittedText(*this, GetValueText(table), nullptr, firstRow, firstColumn,
                                        device, context, table, textColor, bold, sizeFactor, false);
}

bool CTableValueCell::Draw(int firstRow, int firstColumn, IDraw3DDevice* device,
                           IPlotRefreshContext* context, CTableDrawing& table) {
  const COLORREF color = table.GetTableRenderAttribute(context)->GetFontAttribute().GetColor();
  const RECT r = DrawValueText(firstRow, firstColumn, device, context, table, color, false, 1.0);
  // Y grows upward in this rectangle: top 300 and bottom 100 with left 0 and right 50 count as
  // drawn, while equal edges on either axis do not.
  return r.top > r.bottom && r.right > r.left;
}
