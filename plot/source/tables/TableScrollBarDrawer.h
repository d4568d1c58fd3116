#pragma once
// Draws a table scroll bar: a shaded track, an arrow button at each end and the thumb, and the
// chevron arrows on the buttons. Rectangles are in device pixels with y up (top above bottom);
// s is the plot's scale factor.
#include <array>

#include "plot/PlotApi.h"
#include "tables/TableScrollBarColors.h"
#include "win32/WinTypes.h"

class IDraw3DDevice;
class IPlotRefreshContext;

class PLOT_API TableScrollBarDrawer {
 public:
  static constexpr COLORREF kArrowColor = 0xB91900;
  enum ArrowDirection : int { kArrowLeft = 0, kArrowRight = 1, kArrowUp = 2, kArrowDown = 3 };

  static void Draw(const TableScrollBarColors& colors, IDraw3DDevice* device, const RECT& bar,
                   const RECT& thumb, double s);
  // The squares of the bar's two arrow buttons: the top one, or the left one, first.
  static std::array<RECT, 2> ArrowSquares(const RECT& bar, bool horizontal);
  // Whether the bar drew the screen pixel: its track's fill, and the white outline of its arrow
  // buttons and thumb, which reaches a row above and a column right of what they fill.
  static bool DrawsScreenPixel(const RECT& bar, const RECT& thumb, bool horizontal, int x, int y,
                               const IDraw3DDevice* device, const IPlotRefreshContext& context);
  // A chevron whose arms reach the half size (made even) from the apex, drawn three times s
  // apart.
  static void DrawArrow(IDraw3DDevice* device, const POINT& apex, int halfSize, int direction,
                        double s);
};
