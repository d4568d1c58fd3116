#pragma once
// The host's plot defaults given to a new display data manager, as settable fields.
#include "plot/IPlotDefaults.h"

class FakePlotDefaults : public IPlotDefaults {
 public:
  int GetLegendDockMode() const override { return m_legendDockMode; }
  bool GetShowMinorGrid() const override { return m_showMinorGrid; }
  bool GetShowMajorGrid() const override { return m_showMajorGrid; }
  bool GetShowAxisTitle() const override { return m_showAxisTitle; }

  int m_legendDockMode = 0;
  bool m_showMinorGrid = false;
  bool m_showMajorGrid = true;
  bool m_showAxisTitle = true;
};
