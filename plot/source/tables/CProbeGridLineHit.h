#pragma once
// A probe on a table grid line: a column border (vertical) or a row border, with the line as
// the table gives it in the view's bottom-up device pixels.
#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class CTableDrawing;
class IPlotDrawing;

class PLOT_API CProbeGridLineHit : public IPlotProbeHit {
 public:
  CProbeGridLineHit(CTableDrawing* table, long index, int x0, int y0, int x1, int y1, bool vertical,
                    bool headerLine);
  ~CProbeGridLineHit() override;

  // No tooltip; the lines are emptied.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  CTableDrawing* GetTable() const { return m_pTable; }
  long GetIndex() const { return m_index; }
  int GetX0() const { return m_x0; }
  int GetY0() const { return m_y0; }
  int GetX1() const { return m_x1; }
  int GetY1() const { return m_y1; }
  bool IsVertical() const { return m_bVertical; }
  bool IsHeaderLine() const { return m_bHeaderLine; }
  // The table as a plot drawing; null without a table.
  IPlotDrawing* GetTableDrawing() const;
  // The table is probed and selected as a whole.
  bool IsWholeTableSelection() const;

 private:
  CTableDrawing* m_pTable;
  int m_x0;
  int m_y0;
  int m_x1;
  int m_y1;
  long m_index;
  bool m_bVertical;
  bool m_bHeaderLine;
};
