#pragma once
// A probe on a table scroll bar. The part code: 0 up arrow, 1 down arrow, 2 left arrow, 3 right
// arrow, 4 page up, 5 page down, 6 page left, 7 page right, 8 horizontal thumb, 9 vertical thumb.
#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class CTableDrawing;

class PLOT_API CProbeTableScrollBarHit : public IPlotProbeHit {
 public:
  CProbeTableScrollBarHit(CTableDrawing* table, int part, long value);
  ~CProbeTableScrollBarHit() override;

  // No tooltip; the lines are left as they are.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  CTableDrawing* GetTable() const { return m_pTable; }
  int GetPart() const { return m_part; }
  long GetValue() const { return m_value; }

 private:
  CTableDrawing* m_pTable;
  int m_part;
  long m_value;
};
