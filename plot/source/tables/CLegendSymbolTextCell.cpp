/*
 * Measures, fits and draws one legend entry. GetWidth and GetHeight give the size the entry wants;
 * DrawContent lets FitLines decide which lines the given rectangle can hold, then draws them where
 * GetLineRect puts them. FitLines asks for these places downward in screen coordinates,
 * DrawContent upward. Room for the line sample, 24 times the table's scale plus about one
 * character, is worked out separately in GetWidth, FitLines and DrawContent, so the three must
 * change together. FitLines also sets the truncation flag, which IsTruncated reports until the
 * next fit or ForgetTruncation.
 */
#include "tables/CLegendSymbolTextCell.h"

#include <algorithm>
#include <cmath>

#include "engine/SymbolDrawUtil.h"
#include "engine/TextUtils.h"
#include "engine/VKIDrawUtil.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "mfc/core/CRect.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/ISelectionManager.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/TraceType.h"
#include "tables/CTableDrawing.h"

namespace {

constexpr COLORREF kCrossColor = 0x000000FF;
// Compared with the device factor times the table's scale; below it DrawCurveSymbol leaves the
// symbol out, while the line sample is still drawn.
constexpr double kMinSymbolScale = 0.4;

// Null without a context or a view attribute server, and also when the server leaves the pointer
// unset, so callers must test the result.
const CurveRenderAttribute* CurveAttribute(IPlotRefreshContext* context, long id) {
  const CurveRenderAttribute* curve = nullptr;
  if (!context || !context->GetViewAttrServer()) return nullptr;
  context->GetViewAttrServer()->GetAttrib(&curve, id);
  return curve;
}

}  // namespace

CLegendSymbolTextCell::CLegendSymbolTextCell(const std::vector<AString>& lines, int row, int column,
                                             long id, bool showSymbol)
    : CTableCustomCell(row, column, id), m_lines(lines), m_bShowSymbol(showSymbol) {}

CLegendSymbolTextCell::CLegendSymbolTextCell(const std::vector<AString>& lines, int column, long id,
                                             bool showSymbol)
    : CTableCustomCell(column, id), m_lines(lines), m_bShowSymbol(showSymbol) {}

const std::vector<AString>& CLegendSymbolTextCell::LinesShown() const {
  static const std::vector<AString> kOneEmptyLine(1);
  return m_lines.empty() ? kOneEmptyLine : m_lines;
}

// An empty line (a curve without a solution name) adds no separator: no space dangles at the
// end of the row or doubles between its words.
AString CLegendSymbolTextCell::GetExportText() const {
  AString text;
  for (const AString& line : m_lines) {
    if (line.IsEmpty()) continue;
    if (!text.IsEmpty()) text += L" ";
    text += line;
  }
  return text;
}

LOGFONTA CLegendSymbolTextCell::BaseFont(IPlotRefreshContext* context, CTableDrawing& table) const {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  return (m_bHeaderCell ? attribute->GetTitleFontAttribute() : attribute->GetFontAttribute())
      .GetLogFont();
}

COLORREF CLegendSymbolTextCell::TextColor(IPlotRefreshContext* context,
                                          CTableDrawing& table) const {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  return (m_bHeaderCell ? attribute->GetTitleFontAttribute() : attribute->GetFontAttribute())
      .GetColor();
}

// GetHeight, GetLineRect and DrawContent all ask here, so the room kept for a symbol and the
// symbol itself depend on the same answer.
bool CLegendSymbolTextCell::ShowsCurveSymbols(IPlotRefreshContext* context,
                                              CTableDrawing& table) const {
  if (!m_bShowSymbol) return false;
  const IPlotDataSource* object = table.GetCellObject(m_column, m_row);
  if (!object) return false;
  const CurveRenderAttribute* curve = CurveAttribute(context, object->GetID());
  return curve && curve->GetShowcurveSymbols();
}

int CLegendSymbolTextCell::GetWidth(IDraw3DDevice* device, IPlotRefreshContext* context,
                                    CTableDrawing& table) {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const VKIFont font(BaseFont(context, table), device, true);
  const float fs = static_cast<float>(s);
  int width = 0;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    int textWidth = 0;
    int textHeight = 0;
    TextUtils::MeasureText(textWidth, textHeight, m_lines[i], font, s);
    // Both side margins are rounded together: a margin of 3 at scale 1.25 gives 7.5 + 0.5, so 8.
    double w = textWidth + static_cast<int>(2 * s * attribute->GetMargin().cx + 0.5);
    // Only the first line stands beside the sample. At scale 1 it needs 24 more plus one
    // character's width as the gap; the lines below start at the left edge, so a long second line
    // can still set the width.
    if (i == 0 && m_bShowSymbol) {
      w += static_cast<int>(6 * s * 4 + 0.5) + font.GetCharWidthA(fs);
    }
    width = std::max(width, static_cast<int>(w));
  }
  return width;
}

int CLegendSymbolTextCell::GetHeight(IDraw3DDevice* device, IPlotRefreshContext* context,
                                     CTableDrawing& table) {
  const CTableRenderAttribute* attribute = table.GetTableRenderAttribute(context);
  const double s = table.GetGlobalPlotScaleFactor();
  const VKIFont font(BaseFont(context, table), device, true);
  const double c = font.GetCharHeight(static_cast<float>(s));
  const int n = static_cast<int>(LinesShown().size());
  // One text line plus margins, then a gap of 2 and a text line for each further one. At scale 1
  // with a margin of 3, a character height of 12 and two lines: 6 + 12 + 14 = 32.
  double h = 2 * s * attribute->GetMargin().cy + c + (2 * s + c) * (n - 1);
  // A symbol needs a height of 6 times the scale. With small text, say a character height of 4 at
  // scale 1, the cell grows by the missing 2.
  if (ShowsCurveSymbols(context, table) && c < 6 * s) h += 6 * s - c;
  // Rounded up, so that a fraction never costs the last line its room.
  return static_cast<int>(std::ceil(h));
}

RECT CLegendSymbolTextCell::GetLineRect(int i, const RECT& r, bool upward, IDraw3DDevice* device,
                                        IPlotRefreshContext* context, CTableDrawing& table) const {
  const double s = table.GetGlobalPlotScaleFactor();
  const double f = GetDeviceFactor(device);
  const VKIFont font(BaseFont(context, table), device, true);
  long c = static_cast<long>(font.GetCharHeight(static_cast<float>(s)));
  const long p = i * (c + static_cast<long>(f * 2 * s));
  RECT out{r.left, 0, r.right, 0};
  if (upward) {
    if (i == 0 && ShowsCurveSymbols(context, table)) {
      c = std::max(c, static_cast<long>(6 * s + 0.5));
    }
    out.top = r.top - p;
    out.bottom = out.top - c;
    if (out.bottom < r.bottom) out.top = out.bottom = r.bottom;
  } else {
    out.top = r.top + p;
    out.bottom = out.top + c;
    if (r.bottom < out.bottom) out.top = out.bottom = r.bottom;
  }
  return out;
}

int CLegendSymbolTextCell::FitLines(std::vector<AString>& out, const RECT& content,
                                    IDraw3DDevice* device, IPlotRefreshContext* context,
                                    CTableDrawing& table) {
  m_bTruncated = false;
  out.clear();
  // A copy, because the conversion changes the rectangle in place. Without a context the content
  // rectangle is used as it is.
  CRect screen(content);
  if (context) context->DeviceToScreenRect(device, screen);
  const double s = table.GetGlobalPlotScaleFactor();
  LOGFONTA lf = BaseFont(context, table);
  const VKIFont font(lf, device, true);
  const std::vector<AString>& lines = LinesShown();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    RECT line = GetLineRect(static_cast<int>(i), screen, false, device, context, table);
    // The collapsed box means there is no height left for this line, so the entry counts as cut
    // off.
    if (line.top == line.bottom) {
      m_bTruncated = true;
      break;
    }
    // The first line has less width than the others, since the sample and its gap stand before it.
    if (i == 0 && m_bShowSymbol) {
      line.left += static_cast<long>(font.GetLength(L"a", static_cast<float>(s))) +
                   static_cast<long>(24 * s);
    }
    if (!FitLine(out, m_bTruncated, line, screen.bottom, lines[i], font, context, table)) break;
  }
  return static_cast<int>(out.size());
}

void CLegendSymbolTextCell::DrawCurveSymbol(float x, float y, const CurveRenderAttribute& curve,
                                            IDraw3DDevice* device, CTableDrawing& table) const {
  const double s = table.GetGlobalPlotScaleFactor();
  if (GetDeviceFactor(device) * s < kMinSymbolScale) return;
  if (!TraceTypeShowsSymbols(curve.GetTraceType()) || curve.GetCurveSymbol() == SYMBOL_NONE) {
    return;
  }
  vgl_DrawFun* df = device->GetDrawFun();
  // DrawSymbolInCurrentColor takes no colour of its own, so the symbol's colour has to be applied
  // through a line attribute first.
  LineRenderAttribute symbolLine;
  symbolLine.SetColor(curve.GetSymbolColor());
  symbolLine.SetWidth(1);
  symbolLine.SetStyle(static_cast<ELineStyle>(0));
  VKIRenderContext rc(df);
  VKIDrawUtil::ApplyLineAttribute(rc, device, table.GetPlotDoc(), symbolLine);
  SymbolDrawUtil::Instance().DrawSymbolInCurrentColor(device, df, x, y, 2.0f,
                                                      curve.GetCurveSymbol(), 0.0f, s);
}

void CLegendSymbolTextCell::DrawContent(int, int, const RECT& content, IDraw3DDevice* device,
                                        IPlotRefreshContext* context, CTableDrawing& table) {
  if (content.top == content.bottom || !device) return;
  const IPlotDataSource* object =
      m_bHeaderCell ? table.GetColumnObject(m_column) : table.GetCellObject(m_column, m_row);
  if (!object) return;
  // A header cell also shows as selected when the whole table is.
  const bool selected = table.GetPlotDoc()->GetSelectionManager().IsAnyDrawingSelected(*object) ||
                        (m_bHeaderCell && table.IsSelected());
  LOGFONTA lf;
  VKIDrawUtil::MakeHighlightFont(lf, BaseFont(context, table), selected || IsCellSelected(table),
                                 true, false);
  const VKIFont font(lf, device, true);
  const CurveRenderAttribute* curve = CurveAttribute(context, object->GetID());
  const COLORREF textColor = TextColor(context, table);
  const double s = table.GetGlobalPlotScaleFactor();
  const float fs = static_cast<float>(s);
  vgl_DrawFun* df = device->GetDrawFun();
  if (!df) return;
  VKIDrawUtil::SetDrawFunColor(df, textColor);
  std::vector<AString> kept;
  FitLines(kept, content, device, context, table);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    RECT line = GetLineRect(static_cast<int>(i), content, true, device, context, table);
    // Upward boxes have top above bottom, so equal values are the collapsed box of a line without
    // room.
    if (line.top <= line.bottom || line.right - line.left < 1) break;
    // Without a curve attribute there is no sample, and the text starts at the left edge.
    if (i == 0 && m_bShowSymbol && curve) {
      VKIRenderContext rc(df);
      const LineRenderAttribute& curveLine = curve->GetLineRenderAttrib();
      VKIDrawUtil::ApplyLineAttribute(rc, device, table.GetPlotDoc(), curveLine);
      rc.SetColor(curveLine.GetColor());
      // Set after the curve's own line attribute, so the sample keeps the curve's style and colour
      // but has a fixed width of 2.
      rc.SetLineWidth2(2, device, s);
      const float x0 = static_cast<float>(line.left);
      const float x1 = x0 + static_cast<int>(24 * s);
      const float y = (line.top + line.bottom) * 0.5f;
      VKIDrawUtil::DrawLine(df, x0, y, x1, y, 1.0f, false);
      if (ShowsCurveSymbols(context, table)) {
        DrawCurveSymbol((x0 + x1) * 0.5f, y, *curve, device, table);
      }
      if (!table.IsCellObjectVisible(m_row, m_column)) {
        VKIRenderContext cross(df);
        cross.SetColor(kCrossColor);
        cross.SetLineWidth2(2, device, s);
        // The cross covers the middle half of the sample. At scale 1 with x0 at 100, x1 is 124 and
        // q is 6, so it runs from 106 to 118 and reaches 3 above and below y.
        const float q = (x1 - x0) * 0.25f;
        const float h = static_cast<int>(6 * s + 0.5) * 0.5f;
        VKIDrawUtil::DrawLine(df, x0 + q, y - h, x1 - q, y + h, 1.0f, false);
        VKIDrawUtil::DrawLine(df, x0 + q, y + h, x1 - q, y - h, 1.0f, false);
      }
      line.left = static_cast<long>(x1 + font.GetCharWidthA(fs));
      // The sample, symbol and cross changed the current colour; without this the text would be
      // drawn in theirs.
      VKIDrawUtil::SetDrawFunColor(df, textColor);
    }
    font.Draw(kept[i], line, 1.0f, VKIFont::kAlignVCenter, VKIFont::kAlignLeft, df, fs);
  }
}
