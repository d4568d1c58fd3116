/*
 * Keeps the value itself rather than its text, so the text is formatted again on each measuring or
 * drawing and a SetValue needs no cached string refreshed. DrawValueText is the variant of Draw
 * that lets the caller choose color, weight and size.
 */
#pragma once
// A cell showing a value in the text the table formats for it (FormatCellValue); a plain table
// formats nothing.
#include "kxcore/units/Value.h"
#include "plot/PlotApi.h"
#include "tables/CTableCell.h"

class PLOT_API CTableValueCell : public CTableCell {
 public:
  CTableValueCell(const Value& value, int row, int column, long id);

  AString GetValueText(CTableDrawing& table) const;
  // Refers to the cell's own member, so it lasts only as long as the cell and a later SetValue
  // changes what it reads.
  const Value& GetValue() const { return m_value; }
  void SetValue(const Value& value) { m_value = value; }

  bool Draw(int firstRow, int firstColumn, IDraw3DDevice* device, IPlotRefreshContext* context,
            CTableDrawing& table) override;
  int GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  int GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  RECT DrawValueText(int firstRow, int firstColumn, IDraw3DDevice* device,
                     IPlotRefreshContext* context, CTableDrawing& table, COLORREF textColor,
                     bool bold, double sizeFactor);

 private:
  Value m_value;
};
