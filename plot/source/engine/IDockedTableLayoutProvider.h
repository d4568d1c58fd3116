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

  // What a floating table needs of the view to be drawn whole (pixels): its frame with scroll
  // bars, how far its drop shadow reaches right and down past the frame, the corner of its
  // place it is drawn in (0 top left, 1 top right, 2 bottom left, 3 bottom right), the gap it
  // keeps above the bottom of its place at a bottom corner, the thickness of a scroll bar, and
  // the scroll bars it shows all the same (a table larger than a floating table may be).
  struct FloatingMeasure {
    int width = 0;
    int height = 0;
    int shadowX = 0;
    int shadowY = 0;
    int anchor = 0;
    int bottomGap = 0;
    int scrollBar = 0;
    bool vertBar = false;
    bool horzBar = false;
  };

  virtual ~IDockedTableLayoutProvider();
  // Lays the table out in the candidate area (logical units) with its stored layout for its
  // dock mode; reports whether it needs more width and how much it asks for. False when it
  // cannot lay itself out.
  virtual bool ComputeDockedLayout(DockedLayout& out, bool& needsMoreWidth, int& widthAsked,
                                   IDraw3DDevice* device, IPlotRefreshContext* context,
                                   const RECT& candidate) = 0;
  // Measures the table floating with room for all it holds; false when it draws nothing, is
  // docked, or keeps a place the user or a saved file gave it.
  virtual bool MeasureFloating(FloatingMeasure& out, IDraw3DDevice* device,
                               IPlotRefreshContext* context) = 0;
  // What the view draws of the table now (device pixels, y up: top is the larger y), its frame
  // with scroll bars and shadow; empty before a paint or when it draws nothing.
  virtual RECT GetDrawnFrame(const IPlotRefreshContext& context) const = 0;
};
