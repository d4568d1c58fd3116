#pragma once
// Lets a delta marker's end go along when the curve under it is in a set of drawings (the ones
// visible or being shown). The set must outlive the filter.
#include <set>

#include "engine/CurveVisibilityHelper.h"
#include "plot/PlotApi.h"

class PLOT_API CurveVisibilityFilter : public CurveVisibilityHelper::IDeltaMarkerFilter {
 public:
  explicit CurveVisibilityFilter(const std::set<const IPlotDrawing*>& drawings)
      : m_drawings(drawings) {}
  ~CurveVisibilityFilter() override;

  // Whether the curve is in the set; the marker is not looked at.
  bool Accept(const IPlotDrawing* marker, const IPlotDrawing* curve) const override;

 private:
  const std::set<const IPlotDrawing*>& m_drawings;
};
