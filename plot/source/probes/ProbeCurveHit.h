#pragma once
// A probe on a curve's line. Its tooltip is the curve's name lines.
#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class ICurveDrawing;

class PLOT_API ProbeCurveHit : public IPlotProbeHit {
 public:
  explicit ProbeCurveHit(ICurveDrawing* curve) : m_pCurve(curve) {}
  ~ProbeCurveHit() override;

  // False for a null curve.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  ICurveDrawing* GetCurve() const { return m_pCurve; }

 private:
  ICurveDrawing* m_pCurve;
};
