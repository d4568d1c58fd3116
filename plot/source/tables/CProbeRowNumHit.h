#pragma once
// A probe on a row-number cell of a table. It has no tooltip and does not move the table.
#include "plot/PlotApi.h"
#include "probes/ProbeRepositionHit.h"

class CTableDrawing;

class PLOT_API CProbeRowNumHit : public ProbeRepositionHit {
 public:
  CProbeRowNumHit(IRectDrawingManipulator* manipulator, CTableDrawing* table, long row);
  ~CProbeRowNumHit() override;

  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  CTableDrawing* GetTable() const { return m_pTable; }
  long GetRow() const { return m_row; }

 private:
  CTableDrawing* m_pTable;
  long m_row;
};
