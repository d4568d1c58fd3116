#pragma once
// One view's layout of the plot header: the header area and the boxes of its three texts, in
// bottom-up device pixels, each with whether it is shown.
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

struct PLOT_API HeaderViewLayoutData {
  // Before every draw: nothing shown until the view's layout is copied in.
  void Reset(double scaleFactor);
  // Off the screen: every rectangle grows by the device's factor.
  void Scale(double factor);

  RECT m_headerRect{0, 0, 0, 0};
  RECT m_companyRect{0, 0, 0, 0};
  bool m_companyShown = false;
  RECT m_designRect{0, 0, 0, 0};
  bool m_designShown = false;
  RECT m_titleRect{0, 0, 0, 0};
  bool m_titleShown = false;
};
