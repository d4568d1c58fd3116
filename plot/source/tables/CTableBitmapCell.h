#pragma once
// A cell sized by one of the module's bitmap resources. The cell keeps the bitmap and a copy
// of its bits but does not draw it; a bitmap that cannot be loaded measures as 0 by 0.
#include <vector>

#include "mfc/gdi/CBitmap.h"
#include "plot/PlotApi.h"
#include "tables/CTableCell.h"

class PLOT_API CTableBitmapCell : public CTableCell {
 public:
  CTableBitmapCell(int resourceID, int row, int column, long id);
  ~CTableBitmapCell() override;

  bool Draw(int firstRow, int firstColumn, IDraw3DDevice* device, IPlotRefreshContext* context,
            CTableDrawing& table) override;
  int GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;
  int GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context, CTableDrawing& table) override;

  int GetBitmapWidth() const { return m_width; }
  int GetBitmapHeight() const { return m_height; }
  const std::vector<unsigned char>& GetBits() const { return m_bits; }

 private:
  int m_resourceID;
  CBitmap m_bitmap;
  std::vector<unsigned char> m_bits;
  int m_width = 0;
  int m_height = 0;
};
