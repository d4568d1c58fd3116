#pragma once
// Collects contour drawings, in the order they are visited, for a kind's drawing sorter.
#include <list>

#include "contour/IContourDrawingVisitor.h"
#include "plot/PlotApi.h"

class IPlotDrawing;

class PLOT_API CContourDrawingSorter : public IContourDrawingVisitor {
 public:
  CContourDrawingSorter();
  ~CContourDrawingSorter() override;

  void VisitContourDrawing(CContourDrawing& drawing) override;
  // Appends the collected drawings, in collection order.
  void AppendContourDrawings(std::list<const IPlotDrawing*>& out) const;
  void ResetContourDrawings() { m_contourDrawings.clear(); }

 private:
  std::list<const CContourDrawing*> m_contourDrawings;
};
