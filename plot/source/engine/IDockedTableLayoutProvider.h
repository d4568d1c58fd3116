#pragma once
// A legend table that can lay itself out docked at a side of the plot. The layout manager asks
// it for the measures of the table it would draw in a candidate area before it gives the
// legend its part of the view.
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IDraw3DDevice;
class IPlotRefreshContext;

class PLOT_API IDockedTableLayoutProvider {
 public:
  // What the layout manager reads of the table's docked layout (pixels).
  struct DockedLayout {
    RECT tableRect{0, 0, 0, 0};
    int scrollBarSize = 0;
    bool needsVertScrollBar = false;
    bool needsHorzScrollBar = false;
    // The height of the header row; 0 without one.
    int headerHeight = 0;
    int numColumns = 0;
  };

  virtual ~IDockedTableLayoutProvider();
  // Lays the table out in the candidate area (logical units) with its stored layout for its
  // dock mode; reports whether it needs more width and how much it asks for. False when it
  // cannot lay itself out.
  virtual bool ComputeDockedLayout(DockedLayout& out, bool& needsMoreWidth, int& widthAsked,
                                   IDraw3DDevice* device, IPlotRefreshContext* context,
                                   const RECT& candidate) = 0;
};
