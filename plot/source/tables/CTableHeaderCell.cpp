/*
 * Measures and paints column headers and joins their title lines for export. GetWidth and
 * GetHeight size a header from its first line and the title font; Draw then asks for its
 * rectangle, paints the sort arrow at the left and fits the title into what remains. The table
 * supplies the attributes, scale and layout on each call, so a header stores no position of its
 * own. Rectangles have y pointing up until DeviceToScreenRect turns them into pixels for fitting
 * the text.
 */
#include "tables/CTableHeaderCell.h"

#include <algorithm>

#include "engine/VKIDrawUtil.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "mfc/core/CRect.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/IPlotRefreshContext.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableLayout.h"

// The lines are copied beside the description, so SetHeaderLines changes the shown title and
// leaves GetDescription as it was.
CTableHeaderCell::CTableHeaderCell(const TableColumnDescription& description, int column, long id)
    : CTableCell(column, id), m_lines(description.m_headerLines), m_description(description) {}

AString CTableHeaderCell::GetHeaderText() const {
  return m_lines.empty() ? AString() : m_lines.front();
}

// An empty line (a curve without a solution name heading a transposed legend's column) adds no
// separator: no blank dangles at the end of the title or doubles between its words.
AString CTableHeaderCell::GetExportText() const {
  AString text;
  for (const AString& line : m_lines) {
    if (line.IsEmpty()) continue;
    if (!text.IsEmpty()) text += L" ";
    text += line;
  }
  return text;
}

// Measures the first line alone. At scale 1, a text length of 50.3 and a margin of 4 give 50.8 +
// 24 = 74.8, cut to 74.
int CTableHeaderCell::GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context,
                               CTableDrawing& table) {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const VKIFont font(attribute->GetTitleFontAttribute().GetLogFont(), device, true);
  return static_cast<int>((font.GetLength(GetHeaderText(), static_cast<float>(s)) + 0.5) +
                          s * (2 * attribute->GetMargin().cx + 16));
}

// Room for one line, whatever the text: character height 14.6 and margin 3 at scale 1 give 14.6 +
// 6 + 0.5, cut to 21.
int CTableHeaderCell::GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context,
                                CTableDrawing& table) {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const VKIFont font(attribute->GetTitleFontAttribute().GetLogFont(), device, true);
  return static_cast<int>(font.GetCharHeight(static_cast<float>(s)) +
                          2 * s * attribute->GetMargin().cy + 0.5);
}

void CTableHeaderCell::DrawSortArrow(const RECT& r, IDraw3DDevice* device,
                                     IPlotRefreshContext* context, CTableDrawing& table) const {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return;
  const int m = GetHorizontalMargin(device, table, context);
  const int d4 = ScaleToDevice(device, 4);
  const int d8 = ScaleToDevice(device, 8);
  const float x0 = static_cast<float>(r.left + m);
  float points[3][3];
  if (m_sortState == kSortAscending) {
    if (r.right - r.left < m + ScaleToDevice(device, 10)) return;
    // Centres the arrow in height: for top 100, bottom 80 and d4 = 4, y0 is 80 + 8 = 88 and the
    // apex 92. The descending branch starts at 92 and has its apex at 88.
    const float y0 = static_cast<float>(r.bottom - (d4 + r.bottom - r.top) / 2);
    const float up[3][3] = {{x0, y0, 1.0f}, {x0 + d8, y0, 1.0f}, {x0 + d4, y0 + d4, 1.0f}};
    std::copy(&up[0][0], &up[0][0] + 9, &points[0][0]);
  } else if (m_sortState == kSortDescending) {
    const float y0 = static_cast<float>((d4 + r.bottom - r.top) / 2 + r.top);
    const float down[3][3] = {{x0, y0, 1.0f}, {x0 + d8, y0, 1.0f}, {x0 + d4, y0 - d4, 1.0f}};
    std::copy(&down[0][0], &down[0][0] + 9, &points[0][0]);
  } else {
    // Has to return: points is filled in the two branches above and nowhere else.
    return;
  }
  VKIDrawUtil::DrawPolygon(df, 3, points, 0);
}

// Returns false when the header has no height in view, and true otherwise, even if no title fits.
bool CTableHeaderCell::Draw(int, int firstColumn, IDraw3DDevice* device,
                            IPlotRefreshContext* context, CTableDrawing& table) {
  RECT rect;
  GetHeaderCellRect(rect, firstColumn, device, context, table);
  if (rect.top == rect.bottom) return false;
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  LOGFONTA lf;
  VKIDrawUtil::MakeHighlightFont(lf, attribute->GetTitleFontAttribute().GetLogFont(),
                                 table.IsSelected() || IsCellSelected(table), true, false);
  const VKIFont font(lf, device, true);
  const double s = table.GetGlobalPlotScaleFactor();
  // Room for the arrow and its margin, rounded: 10 and 4 at scale 1 give 14.
  const long arrowRoom = static_cast<long>(ScaleToDevice(device, 10) * s + 0.5 +
                                           GetHorizontalMargin(device, table, context) * s);
  if (m_sortState == kSortAscending || m_sortState == kSortDescending) {
    DrawSortArrow(rect, device, context, table);
    // The title is centred in what is left of the arrow's room, not in the whole header.
    rect.left += arrowRoom;
  }
  CTableLayout layout;
  RECT header{};
  if (table.GetScreenLayout(layout, device, context)) {
    layout.GetHeaderCellRect(header, firstColumn, m_column, table.IsClipLastColumn(),
                             table.GetNumFixedColumns() != 0);
  }
  // The text is fitted to this screen rectangle but drawn into rect, so the arrow's room has to be
  // taken off both.
  CRect screen(header);
  if (context) context->DeviceToScreenRect(device, screen);
  AString text;
  bool room = true;
  if (m_sortState != kUnsorted) {
    screen.left += arrowRoom;
    // When the arrow uses up the width, the text stays empty and the arrow stands alone.
    room = screen.left < screen.right;
  }
  if (room) text = FitText(screen, GetHeaderText(), font, context, table, L"...");
  if (!text.IsEmpty()) {
    font.Draw(text, rect, 1.0f, VKIFont::kAlignVCenter, VKIFont::kAlignHCenter,
              device ? device->GetDrawFun() : nullptr, static_cast<float>(s));
  }
  return true;
}
