#pragma once
// What a host sees of a table drawing (a legend, a marker table): its cells as shown and the
// user's table operations (scrolling, thumbs, column sizes and order, sorting by a header
// click), for hosts that drive a plot without a mouse.
#include <string>
#include <utility>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IPlotDrawing;
class IPlotRefreshContext;

namespace TableDrawingAccess {

struct Cell {
  AString text;
  bool truncated = false;
};

struct Listing {
  bool transposed = false;
  int dockMode = 0;
  // The table's rectangle in the view, in logical units (0 .. 10000, top-down).
  RECT rect{};
  // What the view draws of it, in device pixels (y up: top is the larger y): the frame with
  // its scroll bars and, floating, its drop shadow; empty before a paint.
  RECT drawn{};
  // Whether the view keeps a size or position given to it (by the user, or a saved file) in
  // place of its default place.
  bool placeKept = false;
  // Each column's header text (lines joined by " / ") and sort state: 0 ascending,
  // 1 descending, 2 unsorted.
  std::vector<std::pair<AString, int>> columns;
  // Row by row in table order; a place without a cell is an empty text.
  std::vector<std::vector<Cell>> rows;
  // The first row shown (the vertical scroll position) and each column's width in the view's
  // last layout, in pixels (none before a layout).
  int firstRow = 0;
  std::vector<int> columnWidths;
  // The first column shown after the fixed ones (the horizontal scroll position).
  int firstColumn = 0;
  // A digital legend's tree lines, row by row in drawing order, and each column's content
  // offset (none for other tables).
  struct TreeLine {
    int row = 0;
    long id = 0;
    int depth = 0;
    // 0 an item without children, 1 expanded, 2 collapsed.
    int state = 0;
    AString text;
    // The value at the x-marker the last drawing showed; empty without one.
    AString value;
  };
  std::vector<TreeLine> treeLines;
  std::vector<int> contentOffsets;
};

// False when the drawing is no table.
PLOT_API bool List(IPlotDrawing& drawing, IPlotRefreshContext& context, Listing& out);

// Collapses an expanded item of a digital legend's tree or expands a collapsed one; false when
// the drawing is no digital legend or no tree of it holds the item.
PLOT_API bool ToggleTreeItem(IPlotDrawing& drawing, IPlotRefreshContext& context, long itemID);

// One table operation in the context's view; false when the drawing is no table or the
// operation is unknown. `answer` is what the operation answered (whether it changed anything).
//   scroll up|down|page-up|page-down, scroll left|right|page-left|page-right (a: the column
//   whose content a digital legend scrolls), thumb-v DY, thumb-h DX (b: that column),
//   resize COLUMN DELTA, move COLUMN POSITION, reset-columns, sort COLUMN
PLOT_API bool Operate(IPlotDrawing& drawing, IPlotRefreshContext& context, const std::string& op,
                      const std::string& what, int a, int b, bool& answer);

}  // namespace TableDrawingAccess
