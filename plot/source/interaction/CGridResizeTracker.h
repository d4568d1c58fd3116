#pragma once
// The tracker of a table grid line: a column border drags the rectangle's right edge, a row
// border its bottom edge. A column may reach width 0.
#include "mfc/track/CRectTracker.h"
#include "plot/PlotApi.h"

class PLOT_API CGridResizeTracker : public CRectTracker {
 public:
  CGridResizeTracker();
  CGridResizeTracker(bool vertical, const RECT* rect, UINT style);

  // Tracks handle 5 (right edge) for a column border, else 6 (bottom edge); true when the
  // rectangle changed.
  bool Track(CWnd* wnd, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);

  bool IsVertical() const { return m_bVertical; }

 private:
  bool m_bVertical = true;
};
