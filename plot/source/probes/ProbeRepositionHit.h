#pragma once
// A probe inside a movable rectangle (a note, a legend, a table, a table cell or column
// header): the moving state drags the item by a tracked rectangle through its manipulator.
#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class IPlotDrawing;
class IRectDrawingManipulator;

class PLOT_API ProbeRepositionHit : public IPlotProbeHit {
 public:
  ProbeRepositionHit(IRectDrawingManipulator* manipulator, IPlotDrawing* drawing, bool hoverCursor,
                     bool movable, bool columnHeader);
  ~ProbeRepositionHit() override;

  // No tooltip; the lines are left as they are.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;
  virtual bool IsColumnHeader() const { return m_columnHeader; }

  // Hovering shows the hover cursor (kind 2) rather than a move cursor.
  bool IsHoverCursor() const { return m_hoverCursor; }
  // A drag moves the item by a tracked rectangle.
  bool IsMovable() const { return m_movable; }
  IPlotDrawing* GetDrawing() const { return m_pDrawing; }
  IRectDrawingManipulator* GetManipulator() const { return m_pManipulator; }

 private:
  bool m_hoverCursor;
  bool m_movable;
  bool m_columnHeader;
  IPlotDrawing* m_pDrawing;
  IRectDrawingManipulator* m_pManipulator;
};
