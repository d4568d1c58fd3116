#pragma once
// The mode that places a delta marker by two clicks, its two ends.
#include "interaction/CBaseMarkerMode.h"
#include "plot/PlotApi.h"

class PLOT_API CDeltaMarkerMode : public CBaseMarkerMode {
 public:
  using CBaseMarkerMode::CBaseMarkerMode;

  // Forgets a first end placed.
  void Reset() override { m_step = 0; }
  // The number of ends placed: 0, or 1 while the second end is chosen.
  int GetStep() const { return m_step; }

 private:
  int m_step = 0;
};
