#pragma once
// A probe on a column header cell. Its manipulator is the table's own, or the table's column
// manipulator set to the column when dragging the header moves the column.
#include "plot/PlotApi.h"
#include "probes/ProbeRepositionHit.h"

class CTableDrawing;
class IPlotDrawing;

class PLOT_API CProbeColumnHeaderHit : public ProbeRepositionHit {
 public:
  CProbeColumnHeaderHit(IRectDrawingManipulator* manipulator, CTableDrawing* table, long column,
                        bool movable);
  ~CProbeColumnHeaderHit() override;

  // "Space Click to sort" when the column's header flag is set; the lines are emptied first.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  CTableDrawing* GetTable() const { return m_pTable; }
  long GetColumn() const { return m_column; }
  // The table as a plot drawing; null without a table.
  IPlotDrawing* GetTableDrawing() const;

 private:
  CTableDrawing* m_pTable;
  long m_column;
};
