#pragma once
// The geometry of one table in one view, in device pixels with y up (a rectangle's top is
// above its bottom): column widths, row heights, the header band, which columns and rows stay
// fixed while the rest scrolls, the table's rectangle, the grid-line segments and the column
// display order. Missing widths and heights count as 0 in every sum.
#include <array>
#include <map>
#include <vector>

#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class PLOT_API CTableLayout {
 public:
  // A grid line: x1, y1, x2, y2.
  using Segment = std::array<float, 4>;

  CTableLayout();

  // Counts, sizes, the rectangle, both uniform settings and the column order go; the fixed
  // counts stay. The scroll bars are 12 pixels thick at scale 1.
  void Reset(double scale);

  void SetHeaderHeight(int height, bool update);
  void SetUniformRowHeight(int height, bool update);
  void SetColumnWidth(int column, int width, bool update);
  void SetRowHeight(int row, int height, bool update);
  bool GetHeaderHeight(int& out) const;
  // Unless noMapping is set, the index is a display position.
  bool GetColumnWidth(int& out, int index, bool noMapping) const;
  bool GetRowHeight(int& out, int row) const;
  bool GetTableSize(int& width, int& height) const;
  void SetTableSize(int width, int height);
  void UpdateTableSize();
  int GetFixedColumnsWidth() const;
  int GetHeaderAndFixedRowsHeight() const;
  int MapColumnToDisplay(int column) const;
  int MapDisplayToColumn(int position) const;

  void GetRowRect(RECT& out, int topRow, int row) const;
  void GetColumnRect(RECT& out, int firstVisibleColumn, int index, bool clipLast, bool map) const;
  void GetHeaderCellRect(RECT& out, int firstVisibleColumn, int index, bool clipLast,
                         bool map) const;
  void GetCellRect(RECT& out, int topRow, int firstVisibleColumn, int row, int column,
                   bool clipLast, bool map) const;
  // The place of the cell counted from row 0 and column 0, whatever is scrolled.
  void GetCellRectNoScroll(RECT& out, int row, int column, bool map) const;
  static RECT IntersectRects(const RECT& a, const RECT& b);
  static bool IsEmpty(const RECT& r);
  bool NeedsVerticalScrollBar() const;
  bool NeedsHorizontalScrollBar() const;
  // The table's frame with the scroll bars it shows below and beside it (device pixels, y up).
  RECT FrameWithScrollBars() const;
  int GetNumRowsFitting(int fromRow, bool forward) const;
  int GetNumColumnsFitting(int fromColumn, bool forward) const;
  // All bits set when there are no rows.
  unsigned RowAtY(int offset, int topRow, int fixedRows) const;
  int ColumnAtX(int x, int firstVisibleColumn, int fixedColumns) const;
  RECT GetHeaderBandRect() const;
  // Everything measured in pixels, for a device whose pixels are `factor` screen pixels.
  void Scale(double factor);
  // New row k takes the height of old row rows[k].
  void ReorderRowHeights(const std::vector<int>& rows);

  std::map<int, int> m_columnWidths;
  std::map<int, int> m_rowHeights;
  int m_headerHeight = 0;
  int m_uniformRowHeight = 0;
  int m_uniformColumnWidth = 0;
  int m_fixedColumns = 1;
  int m_fixedRows = 0;
  int m_tableWidth = 0;
  int m_tableHeight = 0;
  RECT m_rect{};
  std::vector<Segment> m_columnLines;
  std::vector<Segment> m_rowLines;
  bool m_bUniformRows = false;
  bool m_bUniformColumns = false;
  unsigned m_numColumns = 0;
  unsigned m_numRows = 0;
  int m_scrollBarThickness = 0;
  // The frame's line width as the view's table attribute gives it (1 until laid out in a view):
  // the scroll bars are drawn outside it.
  int m_borderWidth = 1;
  // Column -> display position; empty means identity.
  std::vector<int> m_columnOrder;

 private:
  int WidthAt(int position, bool noMapping) const;
  int HeightOf(int row) const;
  int SumRows(int from, int to) const;  // rows from .. to - 1
};
