#pragma once
// The visible part of a curve group's normalised coordinates (the union of the sub-view's
// cameras over all views) and how far its most zoomed view is magnified; reduction happens
// only when enabled. A camera of zero width or height leaves it disabled.
#include "plot/PlotApi.h"

class IViewSubViewProvider;

class PLOT_API DataReductionConfig {
 public:
  // Disables; the rest is kept.
  void Clear() { m_enabled = false; }
  void Compute(IViewSubViewProvider& provider, long subViewID);

  bool m_enabled = false;
  bool m_digital = true;
  double m_ratio = 1.0;
  double m_visibleXMin = 0.0;
  double m_visibleXMax = 1.0;
  double m_visibleYMin = 0.0;
  double m_visibleYMax = 1.0;
};
