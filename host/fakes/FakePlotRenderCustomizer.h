#pragma once
// The host's render customizer, as a settable field.
#include "plot/IPlotRenderCustomizer.h"

class FakePlotRenderCustomizer : public IPlotRenderCustomizer {
 public:
  double GetGlobalPlotScaleFactor() const override { return m_scaleFactor; }

  double m_scaleFactor = 1.0;
};
