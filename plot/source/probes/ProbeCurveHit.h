#pragma once
// A probe on a curve's line. Its tooltip is the curve's name lines that have text.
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

  // The curve's tooltip lines without the empty ones (a curve of no variation or solution
  // names none); false for a null curve or no text at all. Vertex hits share it.
  static bool GetCurveTooltip(const ICurveDrawing* curve, std::vector<AString>& lines);

 private:
  ICurveDrawing* m_pCurve;
};
