#pragma once
// The host's view defaults of a new plot, as settable fields.
#include "plot/IPlotViewDefaults.h"

class FakePlotViewDefaults : public IPlotViewDefaults {
 public:
  bool IsLegendShown() const override { return m_legendShown; }
  bool IsHeaderShown() const override { return m_headerShown; }

  bool m_legendShown = true;
  bool m_headerShown = true;
};
