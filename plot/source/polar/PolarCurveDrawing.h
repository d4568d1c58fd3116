#pragma once
// The drawing of one ordinary trace on a polar, radiation-pattern or Smith chart: a curve
// drawing whose points the polar curve group builds on the unit disc, drawn in chart units
// under the group's sub-view context. It may be drawn "Continuous", "Discrete" or "Stick Zero";
// a curve that collapses to under 3 pixels is drawn as one dot as well.
#include <vector>

#include "plot/CurveDrawing.h"
#include "plot/PlotApi.h"
#include "polar/PolarCurveSteps.h"

class PLOT_API PolarCurveDrawing : public CurveDrawing {
 public:
  // The point size of the dot of a collapsed curve.
  static constexpr int kDotSize = PolarCurveSteps::kDotSize;

  PolarCurveDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                    ICurveDataSource* source, float depth, IPlotDoc* doc, int plotType);
  ~PolarCurveDrawing() override;

  // "Continuous", "Discrete", "Stick Zero".
  void GetAllowedTraceTypeNames(std::vector<AString>& names) const override;
  using CurveDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context, int unused) override;

  int GetPlotType() const { return m_plotType; }
  // The largest distance on the chart of a built point from its segment's first point; 0
  // until the curve is drawn.
  double GetCurveExtent() const { return m_curveExtent; }
  // Whether the curve shows in the view as less than 3 pixels across.
  bool IsCollapsed(const IPlotRefreshContext& view) const;

 protected:
  void BuildDisplayList(IDraw3DDevice* device, IPlotRefreshContext* context) override;
  void RenderCurve(IDraw3DDevice* device, IPlotRefreshContext* context) override;

 private:
  void ComputeExtent();

  int m_plotType;
  double m_curveExtent = 0.0;
};
