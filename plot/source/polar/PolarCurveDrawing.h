#pragma once
// The drawing of one ordinary trace on a polar, radiation-pattern or Smith chart: a curve
// drawing whose points the polar curve group builds on the unit disc. It may be drawn
// "Continuous", "Discrete" or "Stick Zero".
#include <vector>

#include "plot/CurveDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API PolarCurveDrawing : public CurveDrawing {
 public:
  PolarCurveDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                    ICurveDataSource* source, float depth, IPlotDoc* doc, int plotType);
  ~PolarCurveDrawing() override;

  // "Continuous", "Discrete", "Stick Zero".
  void GetAllowedTraceTypeNames(std::vector<AString>& names) const override;

  int GetPlotType() const { return m_plotType; }
  // The largest distance on the chart of a built point from its segment's first point; 0
  // until the curve is drawn.
  double GetCurveExtent() const { return m_curveExtent; }

 private:
  int m_plotType;
  // Not yet: measured when the chart draws the curve («polar charts drawn»).
  double m_curveExtent = 0.0;
};
