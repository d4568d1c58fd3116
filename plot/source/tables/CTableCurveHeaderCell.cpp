/*
 * Delegates drawing and measuring of a curve column's header to an inner legend symbol cell, while
 * the base class keeps the description, lines and column. Both parts hold the column and the
 * lines, so the setters pass each change to the two of them.
 */
#include "tables/CTableCurveHeaderCell.h"

#include "tables/CTableDrawing.h"

CTableCurveHeaderCell::CTableCurveHeaderCell(const TableColumnDescription& description, int column,
                                             long id, bool showSymbol)
    : CTableHeaderCell(description, column, id),
      m_symbolCell(std::make_unique<CLegendSymbolTextCell>(description.m_headerLines, column, id,
                                                           showSymbol)) {}

CTableCurveHeaderCell::~CTableCurveHeaderCell() = default;

void CTableCurveHeaderCell::SetColumn(int column) {
  CTableHeaderCell::SetColumn(column);
  // RebuildHeaderCells moves a reused header through this call; without this line the symbol cell
  // would keep its old column.
  m_symbolCell->SetColumn(column);
}

void CTableCurveHeaderCell::SetHeaderLines(const std::vector<AString>& lines) {
  // The header's own lines too: its text and its export read them.
  CTableHeaderCell::SetHeaderLines(lines);
  m_symbolCell->SetLines(lines);
}

bool CTableCurveHeaderCell::Draw(int firstRow, int firstColumn, IDraw3DDevice* device,
                                 IPlotRefreshContext* context, CTableDrawing& table) {
  return m_symbolCell->Draw(firstRow, firstColumn, device, context, table);
}

int CTableCurveHeaderCell::GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context,
                                    CTableDrawing& table) {
  // Adds 16 units times the plot scale to the symbol cell's own width; at a scale of 1.25 that is
  // 20.
  return m_symbolCell->GetWidth(device, context, table) +
         static_cast<int>(table.GetGlobalPlotScaleFactor() * 16);
}

int CTableCurveHeaderCell::GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context,
                                     CTableDrawing& table) {
  return m_symbolCell->GetHeight(device, context, table);
}
