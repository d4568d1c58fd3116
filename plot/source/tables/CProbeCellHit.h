#pragma once
// A probe on a body cell of a table: the cell's id, for its tooltip, and the table's own
// manipulator so that a drag moves the table.
#include "plot/PlotApi.h"
#include "probes/ProbeRepositionHit.h"

class CTableDrawing;

class PLOT_API CProbeCellHit : public ProbeRepositionHit {
 public:
  CProbeCellHit(IRectDrawingManipulator* manipulator, CTableDrawing* table, long cellID,
                bool movable);
  ~CProbeCellHit() override;

  // The table's tooltip for the cell id; the lines are emptied first.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  CTableDrawing* GetTable() const { return m_pTable; }
  long GetCellID() const { return m_cellID; }

 private:
  CTableDrawing* m_pTable;
  long m_cellID;
};
