#pragma once
// The base of cells that draw their own content inside the cell less its margins.
#include "plot/PlotApi.h"
#include "tables/CTableCell.h"

class PLOT_API CTableCustomCell : public CTableCell {
 public:
  CTableCustomCell(int row, int column, long id);
  CTableCustomCell(int column, long id);

  // Draws the content when its rectangle has height and at least one pixel of width.
  bool Draw(int firstRow, int firstColumn, IDraw3DDevice* device, IPlotRefreshContext* context,
            CTableDrawing& table) override;
  int GetWidth(IDraw3DDevice*, IPlotRefreshContext*, CTableDrawing&) override { return 0; }
  int GetHeight(IDraw3DDevice*, IPlotRefreshContext*, CTableDrawing&) override { return 0; }
  virtual void DrawContent(int firstRow, int firstColumn, const RECT& content,
                           IDraw3DDevice* device, IPlotRefreshContext* context,
                           CTableDrawing& table) = 0;
  // The cell (or header cell) rectangle less the scaled margins; as it is when the margins
  // leave no height.
  virtual RECT GetContentRect(int firstRow, int firstColumn, IDraw3DDevice* device,
                              IPlotRefreshContext* context, CTableDrawing& table) const;
};
