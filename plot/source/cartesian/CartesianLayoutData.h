#pragma once
// The layout of one Cartesian curve group in a view, in logical units: the plot area, the
// axis strips (index AXIS_X, AXIS_Y1 .. AXIS_Y4; empty for absent axes), each axis's label
// format and tick spacing, the scroller and its label band, and the x-marker text boxes under
// the X axis keyed by drawing id. The layout manager owns it and sets the two ids.
#include <array>
#include <limits>
#include <map>

#include "kxcore/id/Ids.h"
#include "mfc/core/CRect.h"

struct CartesianLayoutData {
  // A spacing of NaN was not computed.
  struct TickLayout {
    int fieldWidth = -1;
    int precision = -1;
    double tickSpacing = std::numeric_limits<double>::quiet_NaN();
  };
  static constexpr int kNumAxes = 5;

  long m_subViewID = id::invalidID;
  CRect m_plotRect;
  std::array<CRect, kNumAxes> m_axisRects{};
  std::array<TickLayout, kNumAxes> m_tickLayouts{};
  // The scroller's bar, and the band under it that carries its end labels.
  CRect m_hScrollThumbRect;
  CRect m_hScrollAxisRect;
  long m_viewID = id::invalidID;
  // Where the x-marker lines start: the plot's top.
  int m_cursorLineTopY = 0;
  std::map<long, int> m_cursorTextBoxTopY;
  std::map<long, int> m_cursorTextBoxHeight;
};
