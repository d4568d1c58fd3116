#pragma once
// The visual Y scaling of one Cartesian curve group: a display factor per curve drawing id.
// A factor of 1 is never stored.
#include <map>

#include "engine/ICurveVisualYScalingContext.h"
#include "plot/PlotApi.h"

class IPlotDoc;

class PLOT_API CartesianBestVerticalFitCtxt : public ICurveVisualYScalingContext {
 public:
  explicit CartesianBestVerticalFitCtxt(IPlotDoc* doc);
  ~CartesianBestVerticalFitCtxt() override;

  bool HasScaling() const override { return !m_scales.empty(); }
  double GetScale(long drawingID) const override;
  // A factor equal to 1 (relative and absolute tolerance 1e-14) erases the entry.
  void SetScale(long drawingID, double factor);
  void EraseScale(long drawingID) { m_scales.erase(drawingID); }
  void ClearScales() { m_scales.clear(); }
  const std::map<long, double>& GetScales() const { return m_scales; }

 private:
  IPlotDoc* m_pDoc;
  std::map<long, double> m_scales;
};
