/*
 * Holds a table's geometry and answers where rows, columns, headers and cells lie for a given
 * scroll position. Sizes come from per-index maps or from one uniform value, and the rectangle
 * functions add them up from the top left corner of m_rect, where y points up and top is larger
 * than bottom. Column functions work on display positions, which m_columnOrder ties to column
 * indices. A zero rectangle means that nothing is in view. The scroll bars lie outside m_rect, so
 * whether one is needed does not depend on the other.
 */
#include "tables/CTableLayout.h"

#include <algorithm>

CTableLayout::CTableLayout() { Reset(1.0); }

// Leaves the fixed row and column counts, the border width and the grid segments as they are.
void CTableLayout::Reset(double scale) {
  m_numColumns = 0;
  m_numRows = 0;
  // Cut to whole pixels: scale 1.3 gives 15.6, so 15.
  m_scrollBarThickness = static_cast<int>(12 * scale);
  m_columnWidths.clear();
  m_rowHeights.clear();
  m_tableWidth = 0;
  m_tableHeight = 0;
  m_headerHeight = 0;
  m_rect = RECT{};
  m_bUniformRows = false;
  m_bUniformColumns = false;
  m_uniformRowHeight = 0;
  m_uniformColumnWidth = 0;
  m_columnOrder.clear();
}

// Here and in the setters below, passing false for update lets a caller set many sizes and add
// them up once at the end; until then the table size is out of date.
void CTableLayout::SetHeaderHeight(int height, bool update) {
  m_headerHeight = height;
  if (update) UpdateTableSize();
}

void CTableLayout::SetUniformRowHeight(int height, bool update) {
  m_uniformRowHeight = height;
  m_bUniformRows = true;
  if (update) UpdateTableSize();
}

// One width of its own ends the uniform mode for all columns; those without an entry then count as
// 0 wide.
void CTableLayout::SetColumnWidth(int column, int width, bool update) {
  m_columnWidths[column] = width;
  m_bUniformColumns = false;
  if (update) UpdateTableSize();
}

void CTableLayout::SetRowHeight(int row, int height, bool update) {
  m_rowHeights[row] = height;
  m_bUniformRows = false;
  if (update) UpdateTableSize();
}

bool CTableLayout::GetHeaderHeight(int& out) const {
  out = m_headerHeight;
  return m_headerHeight != 0;
}

// Index is a display position unless noMapping is set. An unknown column gives 0 and false, while
// uniform widths answer true for any index.
bool CTableLayout::GetColumnWidth(int& out, int index, bool noMapping) const {
  if (m_bUniformColumns) {
    out = m_uniformColumnWidth;
    return true;
  }
  const int column = noMapping ? index : MapDisplayToColumn(index);
  const auto it = m_columnWidths.find(column);
  out = it == m_columnWidths.end() ? 0 : it->second;
  return it != m_columnWidths.end();
}

// False means that no height is known, which differs from true with height 0, a hidden row.
bool CTableLayout::GetRowHeight(int& out, int row) const {
  if (m_bUniformRows) {
    out = m_uniformRowHeight;
    return true;
  }
  const auto it = m_rowHeights.find(row);
  out = it == m_rowHeights.end() ? 0 : it->second;
  return it != m_rowHeights.end();
}

bool CTableLayout::GetTableSize(int& width, int& height) const {
  width = m_tableWidth;
  height = m_tableHeight;
  return width != 0 || height != 0;
}

void CTableLayout::SetTableSize(int width, int height) {
  m_tableWidth = width;
  m_tableHeight = height;
}

// Adds up the first entries until the row or column count is reached, so the counts have to be set
// before; with entries for five rows and a count of 3, three heights are added. The header is part
// of the table's height.
void CTableLayout::UpdateTableSize() {
  if (m_bUniformColumns) {
    m_tableWidth = m_uniformColumnWidth * static_cast<int>(m_numColumns);
  } else {
    int width = 0;
    unsigned taken = 0;
    for (auto it = m_columnWidths.begin(); it != m_columnWidths.end() && taken < m_numColumns;
         ++it, ++taken) {
      width += it->second;
    }
    m_tableWidth = width;
  }
  if (m_bUniformRows) {
    m_tableHeight = m_uniformRowHeight * static_cast<int>(m_numRows);
  } else {
    int height = 0;
    unsigned taken = 0;
    for (auto it = m_rowHeights.begin(); it != m_rowHeights.end() && taken < m_numRows;
         ++it, ++taken) {
      height += it->second;
    }
    m_tableHeight = height;
  }
  if (m_headerHeight != 0) m_tableHeight += m_headerHeight;
}

int CTableLayout::WidthAt(int position, bool noMapping) const {
  int w = 0;
  GetColumnWidth(w, position, noMapping);
  return w;
}

int CTableLayout::HeightOf(int row) const {
  int h = 0;
  GetRowHeight(h, row);
  return h;
}

// The end is exclusive: SumRows(0, 3) adds rows 0, 1 and 2, and an empty range gives 0.
int CTableLayout::SumRows(int from, int to) const {
  int sum = 0;
  for (int r = from; r < to; ++r) sum += HeightOf(r);
  return sum;
}

int CTableLayout::GetFixedColumnsWidth() const {
  if (m_bUniformColumns) return m_uniformColumnWidth * m_fixedColumns;
  int sum = 0;
  for (int c = 0; c < m_fixedColumns; ++c) sum += WidthAt(c, true);
  return sum;
}

int CTableLayout::GetHeaderAndFixedRowsHeight() const {
  return m_headerHeight + SumRows(0, m_fixedRows);
}

// m_columnOrder is indexed by column and holds positions. With {2, 0, 1}, column 0 stands at
// position 2. An index outside the list maps to itself.
int CTableLayout::MapColumnToDisplay(int column) const {
  if (column >= 0 && column < static_cast<int>(m_columnOrder.size())) return m_columnOrder[column];
  return column;
}

// The inverse, by searching: with {2, 0, 1}, position 0 holds column 1.
int CTableLayout::MapDisplayToColumn(int position) const {
  const auto it = std::find(m_columnOrder.begin(), m_columnOrder.end(), position);
  return it == m_columnOrder.end() ? position : static_cast<int>(it - m_columnOrder.begin());
}

bool CTableLayout::IsEmpty(const RECT& r) { return r.right - r.left <= 0 || r.top <= r.bottom; }

// As y points up, the overlap takes the smaller top and the larger bottom. Anything without area
// comes back as zeros, so callers can compare edges or use IsEmpty.
RECT CTableLayout::IntersectRects(const RECT& a, const RECT& b) {
  if (IsEmpty(a) || IsEmpty(b)) return RECT{};
  RECT out{std::max(a.left, b.left), std::min(a.top, b.top), std::min(a.right, b.right),
           std::max(a.bottom, b.bottom)};
  return IsEmpty(out) ? RECT{} : out;
}

// Gives a row's strip across the table, cut at the bottom, or zeros when it is out of view. With
// top 100, header 20, one fixed row and all rows 10 high, topRow 3 puts row 4 at 100 - 30 - 10 =
// 60 down to 50.
void CTableLayout::GetRowRect(RECT& out, int topRow, int row) const {
  out = RECT{};
  const bool fixed = row < m_fixedRows;
  if (!fixed && row < topRow) return;  // scrolled away
  const int first = fixed ? 0 : topRow;
  long y = m_rect.top - (fixed ? m_headerHeight : GetHeaderAndFixedRowsHeight());
  for (int r = first; r < row; ++r) {
    y -= HeightOf(r);
    if (y < m_rect.bottom) return;
  }
  const long top = y;
  if (top <= m_rect.bottom) return;
  out = RECT{m_rect.left, top, m_rect.right, std::max(top - HeightOf(row), m_rect.bottom)};
}

// Gives a column's strip over the full height. Fixed positions are measured from the left edge;
// the others start after the fixed ones, at the first visible position.
void CTableLayout::GetColumnRect(RECT& out, int firstVisibleColumn, int index, bool clipLast,
                                 bool map) const {
  out = RECT{};
  const int position = map ? MapColumnToDisplay(index) : index;
  const bool noMapping = !map;
  long x = m_rect.left;
  int first = 0;
  if (position >= m_fixedColumns) {
    if (position < firstVisibleColumn) return;  // scrolled away
    for (int p = 0; p < m_fixedColumns; ++p) x += WidthAt(p, noMapping);
    // The maximum keeps fixed columns from being added twice when the first visible position is
    // still among them.
    first = std::max(firstVisibleColumn, m_fixedColumns);
  }
  for (int p = first; p < position; ++p) {
    x += WidthAt(p, noMapping);
    if (x > m_rect.right) return;
  }
  const long left = x;
  if (left >= m_rect.right) return;
  long right = std::min<long>(left + WidthAt(position, noMapping), m_rect.right);
  // Without clipLast the last column fills the table: starting at 150 with width 40 in a table
  // ending at 200, it ends at 200 and not at 190.
  if (!clipLast && position == static_cast<int>(m_numColumns) - 1) right = m_rect.right;
  out = RECT{left, m_rect.top, right, m_rect.bottom};
}

void CTableLayout::GetHeaderCellRect(RECT& out, int firstVisibleColumn, int index, bool clipLast,
                                     bool map) const {
  GetColumnRect(out, firstVisibleColumn, index, clipLast, map);
  const RECT band{m_rect.left, m_rect.top, m_rect.right, m_rect.top - m_headerHeight};
  out = IntersectRects(out, band);
}

void CTableLayout::GetCellRect(RECT& out, int topRow, int firstVisibleColumn, int row, int column,
                               bool clipLast, bool map) const {
  RECT rowRect;
  RECT columnRect;
  GetRowRect(rowRect, topRow, row);
  GetColumnRect(columnRect, firstVisibleColumn, column, clipLast, map);
  out = IntersectRects(rowRect, columnRect);
}

// Places the cell as if nothing were scrolled, and does not cut it to m_rect, so the result can
// lie outside.
void CTableLayout::GetCellRectNoScroll(RECT& out, int row, int column, bool map) const {
  const int position = map ? MapColumnToDisplay(column) : column;
  long x = m_rect.left;
  for (int p = 0; p < position; ++p) x += WidthAt(p, !map);
  const long top = m_rect.top - m_headerHeight - SumRows(0, row);
  out = RECT{x, top, x + WidthAt(position, !map), top - HeightOf(row)};
}

// Needs rows beyond the fixed ones, room for at least the header and fixed rows, and too little
// for all. With header 20, one fixed row and 20 rows of 10, a height of 100 needs the bar; 25 and
// 220 do not.
bool CTableLayout::NeedsVerticalScrollBar() const {
  const long height = m_rect.top - m_rect.bottom;
  return static_cast<int>(m_numRows) > m_fixedRows && height >= GetHeaderAndFixedRowsHeight() &&
         height < m_headerHeight + SumRows(0, static_cast<int>(m_numRows));
}

bool CTableLayout::NeedsHorizontalScrollBar() const {
  const long width = m_rect.right - m_rect.left;
  int all = 0;
  for (int p = 0; p < static_cast<int>(m_numColumns); ++p) all += WidthAt(p, true);
  return static_cast<int>(m_numColumns) > m_fixedColumns && width >= GetFixedColumnsWidth() &&
         width < all;
}

// Counts whole rows in the space under the header and fixed rows, forward from fromRow or backward
// from the row before it. A space of 45 holds two of the heights 10, 20 and 20. Uniform rows are
// found by division, regardless of direction and of how many rows remain.
int CTableLayout::GetNumRowsFitting(int fromRow, bool forward) const {
  const long space = (m_rect.top - m_rect.bottom) - GetHeaderAndFixedRowsHeight();
  if (space < 0) return 0;
  if (m_bUniformRows)
    return m_uniformRowHeight > 0 ? static_cast<int>(space / m_uniformRowHeight) : 1;
  int count = 0;
  long sum = 0;
  const int rows = static_cast<int>(m_numRows);
  for (int r = forward ? fromRow : fromRow - 1; r >= 0 && r < rows; r += forward ? 1 : -1) {
    sum += HeightOf(r);
    if (sum > space) break;
    ++count;
  }
  // At least 1, so a single row taller than the space still counts.
  return std::max(count, 1);
}

int CTableLayout::GetNumColumnsFitting(int fromColumn, bool forward) const {
  const long space = (m_rect.right - m_rect.left) - GetFixedColumnsWidth();
  if (space < 0) return 0;
  int count = 0;
  long sum = 0;
  const int columns = static_cast<int>(m_numColumns);
  // Backward counting never reaches column 0.
  const int lowest = forward ? 0 : 1;
  for (int c = forward ? fromColumn : fromColumn - 1; c >= lowest && c < columns;
       c += forward ? 1 : -1) {
    sum += WidthAt(c, false);
    if (sum > space) break;
    ++count;
  }
  return std::max(count, 1);
}

// Passes over the rows scrolled away between the fixed rows and topRow. No rows gives the largest
// unsigned value, which callers have to check before using it as an index; an offset past the end
// gives the last row passed.
unsigned CTableLayout::RowAtY(int offset, int topRow, int fixedRows) const {
  if (m_numRows == 0) return ~0u;
  if (offset < 0) return 0;
  int sum = 0;
  int last = 0;
  for (int r = 0; r < static_cast<int>(m_numRows); ++r) {
    if (r >= fixedRows && r < topRow) continue;
    if (sum >= offset) return static_cast<unsigned>(r);
    sum += HeightOf(r);
    last = r;
  }
  return static_cast<unsigned>(last);
}

// Returns a display position, not a column index. With left 0 and widths 50, 60 and 70, x = 80
// gives 1, and x = 50, just on the edge, gives 0. Beyond the last column the last position is
// returned.
int CTableLayout::ColumnAtX(int x, int firstVisibleColumn, int fixedColumns) const {
  if (x < 0) return 0;
  long right = m_rect.left;
  int last = 0;
  for (int p = 0; p < static_cast<int>(m_numColumns); ++p) {
    if (p >= fixedColumns && p < firstVisibleColumn) continue;
    right += WidthAt(p, false);
    if (right >= x) return p;
    last = p;
  }
  return last;
}

RECT CTableLayout::GetHeaderBandRect() const {
  RECT band = m_rect;
  band.bottom = std::max(m_rect.top - m_headerHeight, m_rect.bottom);
  return band;
}

// Each whole number is cut by itself, so parts and totals can drift apart: two widths of 15 scaled
// by 1.5 become 22 each, but a table width of 30 becomes 45. The segments are floats and keep
// their fractions. m_borderWidth is not scaled here.
void CTableLayout::Scale(double factor) {
  const auto scaled = [factor](auto v) { return static_cast<decltype(v)>(v * factor); };
  m_rect =
      RECT{scaled(m_rect.left), scaled(m_rect.top), scaled(m_rect.right), scaled(m_rect.bottom)};
  m_uniformRowHeight = scaled(m_uniformRowHeight);
  m_uniformColumnWidth = scaled(m_uniformColumnWidth);
  for (auto& [column, width] : m_columnWidths) width = scaled(width);
  for (auto& [row, height] : m_rowHeights) height = scaled(height);
  m_headerHeight = scaled(m_headerHeight);
  m_tableWidth = scaled(m_tableWidth);
  m_tableHeight = scaled(m_tableHeight);
  for (auto* lines : {&m_columnLines, &m_rowLines}) {
    for (Segment& s : *lines) {
      for (float& v : s) v = static_cast<float>(v * factor);
    }
  }
  m_scrollBarThickness = scaled(m_scrollBarThickness);
}

// rows[k] is the old row that moves to place k: {2, 0, 1} turns heights 10, 20, 30 into 30, 10,
// 20. A new map is filled because writing in place would overwrite heights still to be read. Rows
// not listed lose their entry.
void CTableLayout::ReorderRowHeights(const std::vector<int>& rows) {
  if (m_bUniformRows) return;
  std::map<int, int> reordered;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const auto it = m_rowHeights.find(rows[k]);
    if (it != m_rowHeights.end()) reordered[static_cast<int>(k)] = it->second;
  }
  m_rowHeights = std::move(reordered);
}

// Grows downward and to the right, and bottom shrinks because y points up. Both tests look at
// m_rect and not at the grown frame, so their order does not matter.
RECT CTableLayout::FrameWithScrollBars() const {
  RECT frame = m_rect;
  const long t = m_scrollBarThickness;
  if (NeedsHorizontalScrollBar()) frame.bottom -= t;
  if (NeedsVerticalScrollBar()) frame.right += t;
  return frame;
}
