#pragma once
// The layout of one Cartesian curve group in a view, in logical units: the plot area, the
// axis strips (index AXIS_X, AXIS_Y1 .. AXIS_Y4; empty for absent axes), each axis's label
// format and tick spacing, the scroller and its label band, and the x-marker text boxes under
// the X axis keyed by drawing id, and the base layout (header, docked legend) computed for the
// group. The layout manager owns it and sets the two ids; copies are whole.
#include <array>
#include <limits>
#include <map>

#include "kxcore/id/Ids.h"
#include "mfc/core/CRect.h"
#include "plot/PlotLayoutData.h"

struct CartesianLayoutData {
  // A spacing of NaN was not computed.
  struct TickLayout {
    int fieldWidth = -1;
    int precision = -1;
    double tickSpacing = std::numeric_limits<double>::quiet_NaN();
  };
  static constexpr int kNumAxes = 5;

  CartesianLayoutData() { m_plotLayout.InitFromRect(RECT{0, 0, 10000, 10000}); }
  // The group's sub-view id and the id of the scroller's thumb area.
  CartesianLayoutData(long groupID, long thumbAreaID) : CartesianLayoutData() {
    m_subViewID = groupID;
    m_viewID = thumbAreaID;
  }

  long m_subViewID = id::invalidID;
  CRect m_plotRect;
  std::array<CRect, kNumAxes> m_axisRects{};
  // The room each axis asked for, for the labels it drew, when the strips were laid out, and
  // how far the end labels reached beyond the plot sideways (X) and above it (Y).
  std::array<int, kNumAxes> m_labelRoom{};
  int m_labelOverhangX = 0;
  int m_labelOverhangY = 0;
  std::array<TickLayout, kNumAxes> m_tickLayouts{};
  // The scroller's bar, and the band under it that carries its end labels.
  CRect m_hScrollThumbRect;
  CRect m_hScrollAxisRect;
  long m_viewID = id::invalidID;
  // Where the x-marker lines start: the plot's top.
  int m_cursorLineTopY = 0;
  std::map<long, int> m_cursorTextBoxTopY;
  std::map<long, int> m_cursorTextBoxHeight;
  PlotLayoutData m_plotLayout;
};
