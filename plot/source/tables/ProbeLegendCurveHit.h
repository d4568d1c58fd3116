#pragma once
// A probe on a curve's row (or column) of the curve legend. Moving the legend by it is allowed
// only while the legend floats. Its tooltip is the curve's lines, shown only when the curve's
// first cell had to shorten its text; the caller's lines are not emptied first.
#include "plot/PlotApi.h"
#include "probes/ProbeRepositionHit.h"

class IPlotDataSource;
class ICurveLegend;

class PLOT_API ProbeLegendCurveHit : public ProbeRepositionHit {
 public:
  ProbeLegendCurveHit(IRectDrawingManipulator* manipulator, ICurveLegend* legend,
                      const IPlotDataSource* curve, bool movable);
  ~ProbeLegendCurveHit() override;

  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  ICurveLegend* GetLegend() const { return m_pLegend; }
  const IPlotDataSource* GetCurve() const { return m_pCurve; }
  // The legend's flag: hovering the row highlights the curve itself.
  bool IsHighlightCurveOnHover() const;

 private:
  ICurveLegend* m_pLegend;
  const IPlotDataSource* m_pCurve;
};
