#pragma once
// A view's layout in logical units (0..10000 each way, y downwards): the area laid out, the plot
// area left for the kind's drawings, the header row and the docked legend area.
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

struct PLOT_API PlotLayoutData {
  static constexpr int kNoMinimumLegendWidth = 10000;

  // Plot and working rectangle take the rectangle; everything else starts empty.
  void InitFromRect(const RECT& rect);

  int m_valid = 0;
  RECT m_plotRect{0, 0, 0, 0};
  RECT m_workingRect{0, 0, 0, 0};
  RECT m_headerRect{0, 0, 0, 0};
  int m_margin = 0;
  // Pixels: the docked legend table's scroll-bar thickness.
  int m_scrollBarSize = 0;
  bool m_needsVertScrollBar = false;
  bool m_needsHorzScrollBar = false;
  // Pixels: the width the legend asked for when it did not fit.
  int m_minLegendWidth = kNoMinimumLegendWidth;
  RECT m_dockedLegendArea{0, 0, 0, 0};
  // A docked legend with no curves takes no room: the area it would take, which its kept place
  // takes.
  RECT m_undockedLegendArea{0, 0, 0, 0};
  bool m_legendTooNarrow = false;
};
