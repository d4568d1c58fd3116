// The data table's page navigator below the table (page numbers and arrows, with their probe
// places), its hits, and the hand-over of drawing on a printer to the printing drawing.
#include <cmath>
#include <string>
#include <utility>

#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTableDrawingForPrinting.h"
#include "datatable/CProbePageBarHit.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/id/Ids.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/probe/ProbeInfo.h"
#include "mfc/core/CRect.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "probes/Plot2DProbe.h"

namespace {

// One reader serves all tables. While it is null, ReadStoredDefaults returns a default-constructed
// StoredDefaults.
CDataTableDrawing::StoredDefaultsReader s_storedDefaultsReader = nullptr;

// The number of decimal digits of a non-negative index.
int DigitCount(int index) { return static_cast<int>(std::to_string(index).size()); }

// The edges arrive as left, bottom, right, top, while CRect takes left, top, right, bottom.
void AddNavigatorRect(Plot2DProbe& probe, long part, long sub, long left, long bottom, long right,
                      long top) {
  probe.AddRect(part, sub,
                CRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                      static_cast<int>(bottom)));
}

// A filled triangle with its base on x = base from top to bottom and its tip at (tip, middle).
void DrawArrow(vgl_DrawFun* df, long base, long tip, long top, long bottom, long middle) {
  const float points[3][3] = {{static_cast<float>(base), static_cast<float>(top), 0.0f},
                              {static_cast<float>(base), static_cast<float>(bottom), 0.0f},
                              {static_cast<float>(tip), static_cast<float>(middle), 0.0f}};
  VKIDrawUtil::DrawPolygon(df, 3, points, 0);
}

}  // namespace

// Returns the reader that was set before, so a caller can put it back later.
CDataTableDrawing::StoredDefaultsReader CDataTableDrawing::SetStoredDefaultsReader(
    StoredDefaultsReader reader) {
  return std::exchange(s_storedDefaultsReader, reader);
}

CDataTableDrawing::StoredDefaults CDataTableDrawing::ReadStoredDefaults() {
  return s_storedDefaultsReader ? s_storedDefaultsReader() : StoredDefaults{};
}

bool CDataTableDrawing::DrawTable(IDraw3DDevice* device, const CTableLayout& layout,
                                  IPlotRefreshContext* context) {
  // Printer output goes entirely to the object made by BeginPrinting. Without one nothing is
  // drawn, yet the result is still true. That object calls CTableDrawing::DrawTable by its
  // qualified name, so it does not come back here.
  if (device && device->GetDeviceType() == IDraw3DDevice::kPrinterDevice) {
    if (m_pPrinting) m_pPrinting->DrawPrinterPage(device, layout, context);
    return true;
  }
  const bool drawn = CTableDrawing::DrawTable(device, layout, context);
  if (GetNumPages() > 1) DrawPageNavigator(device, layout, context);
  return drawn;
}

void CDataTableDrawing::DrawPageNavigator(IDraw3DDevice* device, const CTableLayout& layout,
                                          IPlotRefreshContext* context) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df || !context) return;
  const double s0 = GetGlobalPlotScaleFactor();
  const int g = static_cast<int>(5 * s0);
  const auto f = static_cast<float>(1.2 * s0);

  // The strip: across the view, from the table's bottom edge to the bottom of the view.
  CRect table(layout.m_rect);
  // The strip is put together in logical coordinates, so the table's device rectangle goes there
  // by way of screen space and the strip comes back the same way.
  context->DeviceToScreenRect(device, table);
  context->ScreenToLogicalRect(device, table);
  table.NormalizeRect();
  CRect strip(0, table.bottom, 10000, 10000);
  context->LogicalToScreenRect(device, strip);
  context->ScreenToDeviceRect(device, strip);
  // Device y grows upwards here: top gets the larger y and bottom the smaller. This is why the
  // scroll bar's thickness is subtracted from the top below, and why heights are computed as top
  // minus bottom.
  RECT S{std::min(strip.left, strip.right), std::max(strip.top, strip.bottom),
         std::max(strip.left, strip.right), std::min(strip.top, strip.bottom)};
  if (layout.NeedsHorizontalScrollBar())
    S.top -= static_cast<long>(layout.m_scrollBarThickness * s0);
  const long W = S.right - S.left;

  const CTableRenderAttribute* attribute = GetTableRenderAttribute(context);
  const LOGFONTA& baseFont = attribute->GetFontAttribute().GetLogFont();
  const VKIFont font(baseFont, device, true);
  LOGFONTA underlined;
  VKIDrawUtil::MakeHighlightFont(underlined, baseFont, true, true, false);
  const VKIFont currentFont(underlined, device, true);
  // A page number's box is four average characters wide; q is the step from one box to the next,
  // gap included.
  const int b = static_cast<int>(4 * font.GetCharWidthA(f));
  const int q = b + g;
  if (q <= 0) return;

  const int pages = GetNumPages();
  const int current = GetCurrentPage();
  // Fits n boxes and n - 1 gaps into half the strip. With W = 1000, b = 40 and g = 5, q is 45 and
  // (500 + 5) / 45 gives 11 boxes, which take 11 * 40 + 10 * 5 = 490.
  int n = static_cast<int>((W * 0.5 + g) / q);
  // Puts the current page in the middle and then keeps the window inside the page range. With 50
  // pages and n = 11, page index 20 starts the window at 15; index 48 would start it at 43, so it
  // is moved back to 39.
  int first = current - static_cast<int>(n * 0.5);
  if (first < 0) {
    first = 0;
  } else if (first + n > pages) {
    first = pages - n;
    if (first < 0) first = 0;
  }
  long x0 = 0;
  // When there are fewer pages than places, n shrinks before the row is centred: 4 pages with q =
  // 45 and W = 1000 start at (1000 - 180) / 2 = 410. Otherwise the row fills about half the strip
  // and starts a quarter of the way in.
  if (pages < n) {
    n = pages;
    x0 = static_cast<long>((W - n * q) * 0.5);
  } else {
    x0 = static_cast<long>(W * 0.25);
  }
  x0 += S.left;
  // A narrow strip may have no room for even one box. Returning here leaves m_probeRefresh set, so
  // a later drawing still records the probe places.
  if (n <= 0) return;

  const StoredDefaults colors = ReadStoredDefaults();
  // Probe places are recorded only in the drawing that follows RegisterProbeRegions; other
  // drawings leave the probe null and just paint.
  Plot2DProbe* probe = m_probeRefresh ? GetViewProbeData(context) : nullptr;
  VKIDrawUtil::SetDrawFunColor(df, colors.pagelink);
  RECT firstDrawn{};
  for (int i = 0; i < n && first + i < pages; ++i) {
    const int page = first + i;
    const long left = x0 + static_cast<long>(i) * q;
    const RECT box{left, S.top, left + b, S.bottom};
    float scale = f;
    // The box holds four digits, so longer indexes are shrunk to fit: index 10000 has five digits
    // and is drawn at f * 4 / 5. The test for page > 0 keeps log10 away from zero.
    if (page > 0 && std::log10(page) >= 4) scale = f * 4 / static_cast<float>(DigitCount(page));
    RECT drawn{};
    (page == current ? currentFont : font)
        .Draw(AString::Format(L"%d", page + 1), box, 0.0f, VKIFont::kAlignVCenter,
              VKIFont::kAlignHCenter, df, scale, &drawn);
    // The first number's drawn rectangle sets the height and vertical place of the arrows.
    if (i == 0) firstDrawn = drawn;
    // The probe keeps the zero-based page index, although the number drawn is one higher.
    if (probe)
      AddNavigatorRect(*probe, kPageNumberProbe, page, drawn.left, drawn.bottom, drawn.right,
                       drawn.top);
  }

  const long h = firstDrawn.top - firstDrawn.bottom;
  const long T = firstDrawn.top - 1;
  const long B = firstDrawn.bottom - 1;
  const auto M = static_cast<long>(h * 0.5 + firstDrawn.bottom - 1);
  const long L = x0 - g;
  const long R = x0 + static_cast<long>(n) * q;
  // For a base of h, a length of 0.866 * h makes the triangle equilateral. The first and last page
  // marks are two triangles of half that length: h = 20 gives a = 17.32 and c = 8, so a pair is
  // about as long as a single arrow.
  const double a = 0.866 * h;
  const auto c = static_cast<long>(0.433 * h);
  const auto innerLeft = static_cast<long>(L - a);
  const long P = innerLeft - g;
  const auto innerRight = static_cast<long>(R + a);
  const long Q = innerRight + g;
  // The single arrows next to the numbers step by one page and the outer pairs jump to the ends.
  // Each pair is covered by one rectangle 2 * c wide. Only page numbers need a second ID, so the
  // arrows pass invalidID.
  if (probe) {
    AddNavigatorRect(*probe, kPreviousPageProbe, id::invalidID, innerLeft, B, L, T);
    AddNavigatorRect(*probe, kFirstPageProbe, id::invalidID, P - 2 * c, B, P, T);
    AddNavigatorRect(*probe, kNextPageProbe, id::invalidID, R, B, innerRight, T);
    AddNavigatorRect(*probe, kLastPageProbe, id::invalidID, Q, B, Q + 2 * c, T);
  }
  VKIDrawUtil::SetDrawFunColor(df, colors.arrow);
  DrawArrow(df, L, innerLeft, T, B, M);
  DrawArrow(df, P, P - c, T, B, M);
  DrawArrow(df, P - c, P - 2 * c, T, B, M);
  DrawArrow(df, R, innerRight, T, B, M);
  DrawArrow(df, Q, Q + c, T, B, M);
  DrawArrow(df, Q + c, Q + 2 * c, T, B, M);
  // Cleared only after the places are recorded; RegisterProbeRegions sets it again.
  m_probeRefresh = false;
}

std::unique_ptr<IPlotProbeHit> CDataTableDrawing::MakeProbeHit(int x, int y, IDraw3DDevice* device,
                                                               const std::list<ProbeInfo>& hits,
                                                               IPlotRefreshContext* context) {
  return ProbeTable(x, y, device, hits, context);
}

std::unique_ptr<IPlotProbeHit> CDataTableDrawing::ProbeTable(int x, int y, IDraw3DDevice* device,
                                                             const std::list<ProbeInfo>& regions,
                                                             IPlotRefreshContext* context) {
  if (regions.empty()) return nullptr;
  for (const ProbeInfo& region : regions) {
    // Both IDs must be present, since the first selects the navigator part and the second is read
    // as the page index. The first region that matches a part wins; if none does, the base table
    // handles the hit.
    if (region.type != kGfxProbeTriangle || region.ids.size() < 2) continue;
    switch (region.ids[0]) {
      case kPageNumberProbe:
        return std::make_unique<CProbePageBarHit>(this, CProbePageBarHit::kPageNumber,
                                                  static_cast<int>(region.ids[1]));
      case kPreviousPageProbe:
        return std::make_unique<CProbePageBarHit>(this, CProbePageBarHit::kPrevious, 0);
      case kFirstPageProbe:
        return std::make_unique<CProbePageBarHit>(this, CProbePageBarHit::kFirst, 0);
      case kNextPageProbe:
        return std::make_unique<CProbePageBarHit>(this, CProbePageBarHit::kNext, 0);
      case kLastPageProbe:
        return std::make_unique<CProbePageBarHit>(this, CProbePageBarHit::kLast, 0);
      default:
        break;
    }
  }
  return CTableDrawing::ProbeTable(x, y, device, regions, context);
}

void CDataTableDrawing::RegisterProbeRegions(const CTableLayout& layout, Plot2DProbe* probe) {
  // The navigator's places depend on the size of the drawn text, so they cannot be added here. The
  // flag leaves that to the next DrawPageNavigator.
  CTableDrawing::RegisterProbeRegions(layout, probe);
  m_probeRefresh = true;
}

// --- Printing

void CDataTableDrawing::BeginPrinting(IDraw3DDevice& printer, IPlotRefreshContext& context) {
  // Needs a source and a document, as both are dereferenced. Any earlier printing object is
  // replaced, and the pages are counted at once so that the new one is ready to draw.
  m_pPrinting = std::make_unique<CDataTableDrawingForPrinting>(GetDrawingID(), *m_pSource,
                                                               *GetPlotDoc(), GetCurrentPage());
  m_pPrinting->CountPrinterPages(&printer, &context);
}

void CDataTableDrawing::EndPrinting() { m_pPrinting.reset(); }

bool CDataTableDrawing::ShowsScrollBars(IDraw3DDevice* device) const {
  if (!m_bPrintout) return CTableDrawing::ShowsScrollBars(device);
  // A printout still reports scroll bars for a screen device or a null one; only a printer gets
  // none.
  return !(device && device->GetDeviceType() == IDraw3DDevice::kPrinterDevice);
}

int CDataTableDrawing::EstimateColumnBudget(CTableLayout& layout, IDraw3DDevice* device,
                                            IPlotRefreshContext* context,
                                            const OverlayLayoutAttribute* overlay) {
  if (!m_bPrintout) return CTableDrawing::EstimateColumnBudget(layout, device, context, overlay);
  // A printout skips the base's estimate and sets the budget to the full number of columns.
  SetColumnBudget(static_cast<int>(GetNumColumns()));
  return GetColumnBudget();
}

void CDataTableDrawing::RefreshTableOutput() {
  if (m_bPrintout) {
    // A printout rebuilds its own cells only; refreshing the document's output is left to the
    // table on the screen.
    CTableDrawing::Invalidate(false);
    return;
  }
  IPlotDoc* doc = GetPlotDoc();
  if (doc && m_pSource) doc->RefreshOutput(*m_pSource, false);
}
