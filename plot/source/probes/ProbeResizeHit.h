#pragma once
// A probe on a resize handle of a rectangle (a note, a legend, a table): the resizing state
// tracks that handle and hands the final rectangle to the manipulator. Handles are numbered
// 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, 4 top, 5 right, 6 bottom, 7 left.
#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class IPlotDrawing;
class IRectDrawingManipulator;

class PLOT_API ProbeResizeHit : public IPlotProbeHit {
 public:
  ProbeResizeHit(IRectDrawingManipulator* manipulator, IPlotDrawing* drawing, int handle);
  ~ProbeResizeHit() override;

  // No tooltip; the lines are left as they are.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  IPlotDrawing* GetDrawing() const { return m_pDrawing; }
  int GetHandle() const { return m_handle; }
  IRectDrawingManipulator* GetManipulator() const { return m_pManipulator; }

 private:
  IPlotDrawing* m_pDrawing;
  int m_handle;
  IRectDrawingManipulator* m_pManipulator;
};
