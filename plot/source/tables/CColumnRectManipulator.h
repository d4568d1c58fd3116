#pragma once
// The manipulator of one table column while its header is dragged: its rectangle is the
// column's, limited to the table's width, and dropping it moves the column to the position
// under the dropped rectangle's centre. Resizing through it changes nothing.
#include "plot/PlotApi.h"
#include "probes/IRectDrawingManipulator.h"

class CTableDrawing;

class PLOT_API CColumnRectManipulator : public IRectDrawingManipulator {
 public:
  // The table owns the manipulator and outlives it.
  explicit CColumnRectManipulator(CTableDrawing* table);
  ~CColumnRectManipulator() override;

  void GetRect(RECT& out, RectPositionConstraints& position, RectSizeConstraints& size,
               IDraw3DDevice* device, IPlotRefreshContext* context) override;
  void SetRect(IPlotRefreshContext* context, IDraw3DDevice* device, const RECT& rect,
               bool positionChanged, bool sizeChanged) override;

  int GetColumn() const { return m_column; }
  void SetColumn(int column) { m_column = column; }

 private:
  CTableDrawing* m_pTable;
  int m_column = -1;
};
