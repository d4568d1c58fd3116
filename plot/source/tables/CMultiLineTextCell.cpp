/*
 * Lays out, measures and draws a cell of stacked text lines. GetWidth and GetHeight tell the room
 * the lines need, GetLineRect places one line in a given rectangle, and FitLines uses it to decide
 * which lines the cell can show. Draw first lets FitLines choose the texts and then places them by
 * index with GetLineRect again. Both passes share the margin, the line height and the gap of 5
 * scaled pixels, so a change to one of these must reach the height formula too.
 */
#include "tables/CMultiLineTextCell.h"

#include <algorithm>
#include <cmath>

#include "engine/VKIDrawUtil.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "mfc/core/CRect.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/IPlotRefreshContext.h"
#include "tables/CTableDrawing.h"

CMultiLineTextCell::CMultiLineTextCell(const std::vector<AString>& lines, int row, int column,
                                       long id)
    : CTableCell(row, column, id), m_lines(lines) {}

int CMultiLineTextCell::GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context,
                                 CTableDrawing& table) {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  // Rounded up: a line measured a fraction wider than its room is cut to "...".
  int width = 0;
  for (const AString& line : m_lines) {
    width =
        std::max(width, static_cast<int>(std::ceil(2 * s * attribute->GetMargin().cx +
                                                   font.GetLength(line, static_cast<float>(s)))));
  }
  return width;
}

int CMultiLineTextCell::GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context,
                                  CTableDrawing& table) {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  const double c = font.GetCharHeight(static_cast<float>(s));
  // Without lines the cell is one empty line high, not one line gap less.
  const int n = std::max<int>(1, static_cast<int>(m_lines.size()));
  // Two margins, one line, then a line and a gap for each further line, rounded to nearest. Scale
  // 1, margin 2, line height 12 and three lines give 4 + 12 + 17 * 2 = 50.
  return static_cast<int>(2 * s * attribute->GetMargin().cy + c + (c + 5 * s) * (n - 1) + 0.5);
}

RECT CMultiLineTextCell::GetLineRect(int i, const RECT& r, bool upward, IDraw3DDevice* device,
                                     IPlotRefreshContext* context, CTableDrawing& table) const {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const double f = GetDeviceFactor(device);
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  const long c = static_cast<long>(font.GetCharHeight(static_cast<float>(s)));
  // The line height and gap are each cut to whole pixels before they are multiplied by i, so the
  // lines are evenly spaced: factor 1 and scale 1.5 give a gap of 7, not 7.5.
  const long g = static_cast<long>(f * 5 * s);
  const CSize margin = attribute->GetMargin();
  RECT out;
  out.left = static_cast<long>(f * margin.cx * s + r.left);
  out.right = static_cast<long>(r.right - f * margin.cx * s);
  if (upward) {
    out.top = static_cast<long>(r.top - f * margin.cy * s) - i * (g + c);
    out.bottom = out.top - c;
    if (out.bottom <= r.bottom) out.top = out.bottom = r.bottom;
  } else {
    out.top = static_cast<long>(f * margin.cy * s + r.top) + i * (c + g);
    out.bottom = out.top + c;
    if (out.bottom >= r.bottom) out.top = out.bottom = r.bottom;
  }
  return out;
}

// Works on the cell converted to screen pixels, hence the downward line rectangles. The truncation
// flag is recomputed on each call, and the first line without room sets it and ends the loop.
int CMultiLineTextCell::FitLines(std::vector<AString>& out, const RECT& cell, IDraw3DDevice* device,
                                 IPlotRefreshContext* context, CTableDrawing& table) {
  m_bTruncated = false;
  out.clear();
  CRect screen(cell);
  if (context) context->DeviceToScreenRect(device, screen);
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const VKIFont font(attribute->GetFontAttribute().GetLogFont(), device, true);
  const std::vector<AString> lines = m_lines.empty() ? std::vector<AString>(1) : m_lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const RECT line = GetLineRect(static_cast<int>(i), screen, false, device, context, table);
    if (line.top == line.bottom) {
      m_bTruncated = true;
      break;
    }
    if (!FitLine(out, m_bTruncated, line, screen.bottom, lines[i], font, context, table)) break;
  }
  return static_cast<int>(out.size());
}

bool CMultiLineTextCell::Draw(int firstRow, int firstColumn, IDraw3DDevice* device,
                              IPlotRefreshContext* context, CTableDrawing& table) {
  RECT cell;
  GetCellRect(cell, firstRow, firstColumn, device, context, table);
  // Device pixels run upward, so a cell without height has top at or below bottom. Leaving here
  // keeps the truncation flag of the previous fit.
  if (cell.top <= cell.bottom) return false;
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  LOGFONTA lf;
  VKIDrawUtil::MakeHighlightFont(lf, attribute->GetFontAttribute().GetLogFont(),
                                 IsCellSelected(table), true, false);
  const VKIFont font(lf, device, true);
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (df) VKIDrawUtil::SetDrawFunColor(df, attribute->GetFontAttribute().GetColor());
  std::vector<AString> kept;
  FitLines(kept, cell, device, context, table);
  const float s = static_cast<float>(table.GetGlobalPlotScaleFactor());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const RECT line = GetLineRect(static_cast<int>(i), cell, true, device, context, table);
    // Later lines lie lower still, so the first one without room ends the drawing.
    if (line.top <= line.bottom || line.right - line.left < 1) break;
    font.Draw(kept[i], line, 1.0f, VKIFont::kAlignVCenter, VKIFont::kAlignLeft, df, s);
  }
  return true;
}
