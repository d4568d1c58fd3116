#include "plot/BaseLayoutManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "datamodel/ILegendDataSource.h"
#include "datamodel/INoteDataSource.h"
#include "engine/BasicDrawingStats.h"
#include "engine/CMarkerDrawing.h"
#include "engine/IDockable.h"
#include "engine/IDockedTableLayoutProvider.h"
#include "engine/PlotHeaderDrawing.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/view/CView3D.h"
#include "mfc/core/CRect.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/EDockMode.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"

namespace {

// The floating overlays' default offsets from the plot area's edges.
constexpr int kOverlayOffset = 75;
constexpr int kMarkerLegendSize = 4000;
constexpr int kNoteWidth = 5000;
constexpr int kNoteHeight = 2500;
constexpr int kMaxFloatingLegendWidth = 5000;
constexpr int kMaxFloatingLegendHeight = 7500;

BaseDrawingStats::DrawingList ConstList(const IPlotDrawingLayoutManager::DrawingList& drawings) {
  return BaseDrawingStats::DrawingList(drawings.begin(), drawings.end());
}

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Offset(RECT r, int dx, int dy) {
  r.left += dx;
  r.right += dx;
  r.top += dy;
  r.bottom += dy;
  return r;
}

// The rectangle cut to the area less the overlay offset on each side, and on the right and at
// the bottom at least the table's drop shadow; as it was when nothing would be left of it.
RECT KeepInside(const RECT& r, const RECT& area, POINT shadow) {
  const RECT inside{std::max(r.left, area.left + kOverlayOffset),
                    std::max(r.top, area.top + kOverlayOffset),
                    std::min(r.right, area.right - std::max<long>(kOverlayOffset, shadow.x)),
                    std::min(r.bottom, area.bottom - std::max<long>(kOverlayOffset, shadow.y))};
  return IsEmpty(inside) ? r : inside;
}

// A length along one axis of the view, between pixels and logical units. The view's own
// conversions leave a value as it is once the window is under two pixels either way, which
// would read pixels as logical units along the other axis too: a window one pixel high would
// give a docked legend another width than the same window two pixels high, and a place saved
// then would differ with the path the plot took. Each axis scales by its own pixel extent here,
// as the view's conversions do whenever they convert.
long PixelExtent(const IPlotRefreshContext& context, const IDraw3DDevice* device, bool alongX) {
  CRect whole(0, 0, viewport_math::kLogicalExtent, viewport_math::kLogicalExtent);
  context.LogicalToScreenRect(device, whole);
  return alongX ? whole.right - whole.left : whole.bottom - whole.top;
}

int ScaleLength(long value, long num, long den) {
  return static_cast<int>(static_cast<double>(value * num) / static_cast<double>(den));
}

void PixelsToLogical(const IPlotRefreshContext& context, const IDraw3DDevice* device, int& value,
                     bool alongX) {
  const long pixels = PixelExtent(context, device, alongX);
  if (pixels > 0) value = ScaleLength(value, viewport_math::kLogicalExtent, pixels);
}

void LogicalToPixels(const IPlotRefreshContext& context, const IDraw3DDevice* device, int& value,
                     bool alongX) {
  const long pixels = PixelExtent(context, device, alongX);
  if (pixels > 0) value = ScaleLength(value, pixels, viewport_math::kLogicalExtent);
}

// The logical width of a legend docked with the table's layout: its table and scroll bar, or
// the width it asks when that is more, within the docked legend's limits.
int DockedLegendWidth(IPlotRefreshContext& context, IDraw3DDevice* device,
                      const IDockedTableLayoutProvider::DockedLayout& table, bool needsMoreWidth,
                      int widthAsked) {
  int w = static_cast<int>(table.tableRect.right - table.tableRect.left);
  if (table.needsVertScrollBar) w += table.scrollBarSize;
  if (needsMoreWidth && w < widthAsked) w = widthAsked;
  int L = w;
  PixelsToLogical(context, device, L, true);
  L = std::clamp(L, BaseLayoutManager::kMinDockedLegendWidth,
                 BaseLayoutManager::kMaxDockedLegendWidth);
  if (L < BaseLayoutManager::kMaxDockedLegendWidth) {
    int back = L;
    LogicalToPixels(context, device, back, true);
    if (back < w) {
      L = w + 2;
      PixelsToLogical(context, device, L, true);
    }
  }
  return L;
}

}  // namespace

void PlotLayoutData::InitFromRect(const RECT& rect) {
  *this = PlotLayoutData{};
  m_plotRect = rect;
  m_workingRect = rect;
}

BaseLayoutManager::BaseLayoutManager(IPlotDoc* doc, IPlotRefreshContext* context)
    : m_pRefreshContext(context), m_pDoc(doc) {
  m_layoutData.InitFromRect(m_layoutRect);
}

BaseLayoutManager::~BaseLayoutManager() = default;

void BaseLayoutManager::Invalidate() {
  m_layoutData.m_valid = 0;
  OnInvalidate();
}

void BaseLayoutManager::MarkValid() {
  m_layoutData.m_valid = 1;
  OnLayoutValid();
}

bool BaseLayoutManager::IsSynchronized() const {
  return m_layoutData.m_valid != 0 && IsKindLayoutValid();
}

void BaseLayoutManager::SetLayoutRect(const RECT& rect) {
  if (rect.left != m_layoutRect.left || rect.top != m_layoutRect.top ||
      rect.right != m_layoutRect.right || rect.bottom != m_layoutRect.bottom)
    Invalidate();
  m_layoutRect = rect;
  m_layoutData.m_workingRect = rect;
}

void BaseLayoutManager::SetLayout(const PlotLayoutData& record) {
  m_layoutData = record;
  m_layoutData.m_valid = 1;
}

void BaseLayoutManager::SetKeepMarginsBesideDockedLegend(bool keep) {
  if (keep != m_keepMarginsBesideDockedLegend) Invalidate();
  m_keepMarginsBesideDockedLegend = keep;
}

bool BaseLayoutManager::Layout(IDraw3DDevice* device, const DrawingList& drawings) {
  if (IsSynchronized()) return false;
  ComputeLayout(m_layoutData, device, drawings, true);
  BasicDrawingStats stats;
  stats.CollectStats(ConstList(drawings));
  DrawingList others;
  for (IPlotDrawing* drawing : drawings) {
    if (drawing == stats.m_pPlotHeader || drawing == stats.m_pLegend) continue;
    if (std::find(stats.m_notes.begin(), stats.m_notes.end(), drawing) != stats.m_notes.end())
      continue;
    others.push_back(drawing);
  }
  if (!others.empty()) {
    const RECT& w = m_layoutData.m_workingRect;
    LayoutOtherDrawings(device, others, w.left, w.top, w.right, w.bottom, m_pRefreshContext);
  }
  MarkValid();
  return true;
}

int BaseLayoutManager::GetLegendDockMode(const IPlotDrawing& legend) const {
  const IPlotDataSource* source = legend.GetDataSource();
  const LegendRenderAttribute* pLRA = nullptr;
  if (m_pDoc && source) m_pDoc->GetDocAttribServer().GetAttrib(&pLRA, source->GetID());
  if (!KX_ASSERT(pLRA)) return -1;
  return pLRA->GetDockMode();
}

bool BaseLayoutManager::ComputeLayout(PlotLayoutData& record, IDraw3DDevice* device,
                                      const DrawingList& drawings, bool withMargins) {
  BasicDrawingStats stats;
  stats.CollectStats(ConstList(drawings));
  m_noteIndexMap.clear();
  std::int32_t index = 0;
  for (const IPlotDrawing* note : stats.m_notes) m_noteIndexMap[note->GetDrawingID()] = index++;

  record.InitFromRect(m_layoutRect);
  if (withMargins) record.m_margin = kMargin;

  int dockMode = DM_NONE;
  bool docked = false;
  int tableHeaderHeight = 0;
  if (stats.m_pLegend) {
    dockMode = GetLegendDockMode(*stats.m_pLegend);
    // Without its render attribute the legend is not docked.
    if (dockMode >= 0)
      docked = DockLegend(record, device, drawings, *stats.m_pLegend, dockMode, tableHeaderHeight);
  }
  // Colour keys take their own strip down the view's right edge, as a docked legend does: the
  // graph, its labels and the header keep clear of it.
  if (const auto* view = dynamic_cast<const CView3D*>(m_pRefreshContext)) {
    int strip = static_cast<int>(view->GetColorKeyStripWidth());
    if (strip > 0) {
      PixelsToLogical(*m_pRefreshContext, device, strip, true);
      record.m_workingRect.right -= std::min(
          strip, static_cast<int>(record.m_workingRect.right - record.m_workingRect.left) / 2);
    }
  }
  RECT& w = record.m_workingRect;
  const int margin = record.m_margin;
  const bool marginLeft = !(docked && dockMode == DM_LEFT && !m_keepMarginsBesideDockedLegend);
  const bool marginRight = !(docked && dockMode == DM_RIGHT && !m_keepMarginsBesideDockedLegend);
  w.top += margin;
  w.bottom -= margin;
  if (marginRight) w.right -= margin;
  if (marginLeft) w.left += margin;

  int h = 0;
  if (auto* header = dynamic_cast<const PlotHeaderDrawing*>(stats.m_pPlotHeader))
    h = header->GetHeaderHeight(device, m_pRefreshContext);
  if (docked && tableHeaderHeight > 0 && m_pRefreshContext) {
    int t = tableHeaderHeight;
    PixelsToLogical(*m_pRefreshContext, device, t, false);
    h = std::max(h, t);
  }
  w.top += h;
  record.m_headerRect = RECT{w.left, margin, w.right, w.top};
  w.top += margin / 3;
  if (docked && !m_keepMarginsBesideDockedLegend) {
    if (dockMode == DM_RIGHT) record.m_headerRect.right -= margin;
    if (dockMode == DM_LEFT) record.m_headerRect.left += margin;
  }
  record.m_valid = 1;
  return true;
}

bool BaseLayoutManager::DockLegend(PlotLayoutData& record, IDraw3DDevice* device,
                                   const DrawingList& drawings, const IPlotDrawing& legend,
                                   int dockMode, int& tableHeaderHeight) {
  auto* source = dynamic_cast<const ILegendDataSource*>(legend.GetDataSource());
  if (!source) return false;
  // A legend with no curves takes no room, but the place it keeps for when they come takes the
  // width its columns ask now: a plot saves the same place whatever curves it held before.
  const bool nothingToDock = source->GetCurveCount() == 0;
  if (nothingToDock && dockMode == DM_NONE) return false;
  auto it = std::find(drawings.begin(), drawings.end(), &legend);
  auto* provider = it == drawings.end() ? nullptr : dynamic_cast<IDockedTableLayoutProvider*>(*it);
  if (!provider) return false;

  RECT candidate = record.m_workingRect;
  const int half = static_cast<int>((candidate.right - candidate.left) * 0.5);
  if (dockMode == DM_RIGHT)
    candidate.left = candidate.right - half;
  else
    candidate.right = candidate.left + half;

  IDockedTableLayoutProvider::DockedLayout table;
  bool needsMoreWidth = false;
  int widthAsked = 0;
  if (!provider->ComputeDockedLayout(table, needsMoreWidth, widthAsked, device, m_pRefreshContext,
                                     candidate))
    return false;
  if (nothingToDock) {
    if (table.numColumns < 1 || !m_pRefreshContext) return false;
    const int L = DockedLegendWidth(*m_pRefreshContext, device, table, needsMoreWidth, widthAsked);
    RECT& area = record.m_undockedLegendArea;
    area = record.m_workingRect;
    if (dockMode == DM_RIGHT)
      area.left = area.right - L;
    else
      area.right = area.left + L;
    return false;
  }
  record.m_scrollBarSize = table.scrollBarSize;
  if (dockMode == DM_NONE) {
    if (needsMoreWidth) {
      record.m_minLegendWidth = widthAsked;
      record.m_legendTooNarrow = true;
    }
    return false;
  }
  if (table.numColumns < 1 || !m_pRefreshContext) return false;

  int w = static_cast<int>(table.tableRect.right - table.tableRect.left);
  if (table.needsVertScrollBar) w += record.m_scrollBarSize;
  if (needsMoreWidth && w < widthAsked) record.m_legendTooNarrow = true;
  const int L = DockedLegendWidth(*m_pRefreshContext, device, table, needsMoreWidth, widthAsked);

  RECT& area = record.m_dockedLegendArea;
  RECT& working = record.m_workingRect;
  area = working;
  if (dockMode == DM_RIGHT) {
    area.left = area.right - L;
    working.right -= L;
  } else {
    // The area starts at the laid-out rectangle's left edge, where the plot area starts too.
    area.right = area.left + L;
    working.left += L;
  }
  if (table.needsHorzScrollBar) {
    int bar = record.m_scrollBarSize;
    PixelsToLogical(*m_pRefreshContext, device, bar, false);
    area.bottom -= bar;
  }
  record.m_needsVertScrollBar = table.needsVertScrollBar;
  record.m_needsHorzScrollBar = table.needsHorzScrollBar;
  tableHeaderHeight = table.headerHeight;
  return true;
}

void BaseLayoutManager::ApplyLayout(IDraw3DDevice* device, const DrawingList& drawings) {
  KX_ASSERT(IsSynchronized());
  m_pApplyDevice = device;
  for (IPlotDrawing* drawing : drawings) drawing->Accept(*this);
  m_pApplyDevice = nullptr;
  for (IPlotDrawing* drawing : drawings) {
    const bool laidOut = drawing->LayoutForScreen(device, m_pRefreshContext);
    KX_ASSERT(laidOut && "Every drawing lays itself out for the screen");
  }
}

void BaseLayoutManager::OnDrawingsChanged(const DrawingList& drawings) {
  BasicDrawingStats stats;
  stats.CollectStats(ConstList(drawings));
  bool invalidate = stats.m_pPlotHeader != nullptr || NeedsRelayout(drawings);
  for (const IPlotDrawing* drawing : drawings) {
    if (invalidate) break;
    auto* dockable = dynamic_cast<const IDockable*>(drawing);
    invalidate = dockable && dockable->GetDockMode() != DM_NONE;
  }
  if (invalidate) Invalidate();
}

PlotAttributeServer* BaseLayoutManager::GetViewAttrServer() const {
  PlotAttributeServer* server =
      m_pRefreshContext ? m_pRefreshContext->GetViewAttrServer() : nullptr;
  KX_ASSERT(server && "A view keeps its layout places in its attribute server");
  return server;
}

void BaseLayoutManager::StoreOverlayPlace(long drawingID, const RECT& rect) {
  PlotAttributeServer* server = GetViewAttrServer();
  if (!server) return;
  auto place = std::make_unique<OverlayLayoutAttribute>();
  const OverlayLayoutAttribute* old = nullptr;
  if (server->GetAttrib(&old, drawingID) && old) {
    RECT combined;
    if (!GetOverlayRectInPlot(combined, rect, DM_NONE, *old, false)) return;
    place->SetLayout(combined, old->m_modifySize, old->m_modifyPosition);
  } else {
    place->SetLayout(rect, false, false);
  }
  server->SetAttrib(place.release(), drawingID);
}

void BaseLayoutManager::VisitPlotHeaderDrawing(const IPlotDrawing& drawing) {
  PlotAttributeServer* server = GetViewAttrServer();
  if (!server) return;
  auto place = std::make_unique<BasicLayoutAttribute>();
  place->SetLayoutRect(m_layoutData.m_headerRect);
  server->SetAttrib(place.release(), drawing.GetDrawingID());
}

bool BaseLayoutManager::GetFloatingBoxArea(RECT&) const { return false; }

bool BaseLayoutManager::GetMarkerTableArea(RECT& area) const { return GetFloatingBoxArea(area); }

POINT BaseLayoutManager::ShadowExtent() const {
  // A floating table casts its shadow ceil(6 s) pixels right and down; a pixel more keeps it
  // clear of the area's edge whichever way the conversion rounds.
  const double s = m_pDoc ? m_pDoc->GetGlobalPlotScaleFactor() : 1.0;
  const int pixels = static_cast<int>(std::ceil(6.0 * (s > 0.0 ? s : 1.0))) + 1;
  int x = pixels;
  int y = pixels;
  if (m_pRefreshContext) {
    m_pRefreshContext->ScreenToLogicalX(m_pApplyDevice, x);
    m_pRefreshContext->ScreenToLogicalY(m_pApplyDevice, y);
  }
  return POINT{x, y};
}

RECT BaseLayoutManager::DefaultDeltaTablePlace() const {
  RECT area;
  const bool framed = GetMarkerTableArea(area);
  const RECT& w = framed ? area : m_layoutData.m_workingRect;
  const RECT rect{w.left, w.bottom - kMarkerLegendSize, w.left + kMarkerLegendSize, w.bottom};
  const RECT place = Offset(rect, kOverlayOffset, -kOverlayOffset);
  return framed ? KeepInside(place, area, ShadowExtent()) : place;
}

RECT BaseLayoutManager::DefaultMarkerTablePlace() const {
  RECT area;
  const bool framed = GetMarkerTableArea(area);
  const POINT corner = framed ? POINT{area.left, area.top} : POINT{0, 0};
  const RECT rect{corner.x, corner.y, corner.x + kMarkerLegendSize, corner.y + kMarkerLegendSize};
  const RECT place = Offset(rect, kOverlayOffset, kOverlayOffset);
  return framed ? KeepInside(place, area, ShadowExtent()) : place;
}

void BaseLayoutManager::VisitDeltaMarkerLegendDrawing(const IPlotDrawing& drawing) {
  StoreOverlayPlace(drawing.GetDrawingID(), DefaultDeltaTablePlace());
}

void BaseLayoutManager::VisitMarkerLegendDrawing(const IPlotDrawing& drawing) {
  StoreOverlayPlace(drawing.GetDrawingID(), DefaultMarkerTablePlace());
}

void BaseLayoutManager::VisitNoteDrawing(const IPlotDrawing& drawing) {
  RECT rect{0, 0, kNoteWidth, kNoteHeight};
  int x = 0;
  int y = 0;
  auto* source = dynamic_cast<const INoteDataSource*>(drawing.GetDataSource());
  if (source && source->GetDefaultPosition(x, y)) {
    rect = Offset(rect, x, y);
  } else {
    // A note added since the last full layout is the next note: it takes the place after the
    // others rather than the first one.
    auto it = m_noteIndexMap.find(drawing.GetDrawingID());
    if (it == m_noteIndexMap.end()) {
      const auto next = static_cast<std::int32_t>(m_noteIndexMap.size());
      it = m_noteIndexMap.emplace(drawing.GetDrawingID(), next).first;
    }
    const int index = it->second;
    const int n = static_cast<int>(m_noteIndexMap.size());
    const int k = index * (static_cast<int>(viewport_math::kLogicalExtent) / n);
    rect = Offset(rect, k, k);
  }
  StoreOverlayPlace(drawing.GetDrawingID(), rect);
}

RECT BaseLayoutManager::DefaultFloatingLegendPlace() const {
  const PlotLayoutData& d = m_layoutData;
  RECT rect;
  RECT area;
  const bool framed = GetFloatingBoxArea(area);
  rect = framed ? area : d.m_workingRect;
  bool widened = false;
  if (d.m_legendTooNarrow) {
    // The table reports the width it needs in pixels.
    int minWidth = d.m_minLegendWidth;
    if (m_pRefreshContext) PixelsToLogical(*m_pRefreshContext, m_pApplyDevice, minWidth, true);
    const int width = static_cast<int>(rect.right - rect.left);
    if (width < minWidth) {
      const int grow = (minWidth - width) / 2;
      rect.left -= grow;
      rect.right += grow;
      widened = true;
    }
  }
  if (rect.right - rect.left > kMaxFloatingLegendWidth)
    rect.left = rect.right - kMaxFloatingLegendWidth;
  if (rect.bottom - rect.top > kMaxFloatingLegendHeight)
    rect.bottom = rect.top + kMaxFloatingLegendHeight;
  rect = Offset(rect, -kOverlayOffset, kOverlayOffset);
  // Inside the area; its sides pass it only when it needs more width than the area has.
  if (framed) {
    const RECT inside = KeepInside(rect, area, ShadowExtent());
    rect = widened ? RECT{rect.left, inside.top, rect.right, inside.bottom} : inside;
  }
  return rect;
}

void BaseLayoutManager::VisitLegendDrawing(const IPlotDrawing& drawing) {
  PlotAttributeServer* server = GetViewAttrServer();
  if (!server) return;
  const PlotLayoutData& d = m_layoutData;
  int mode = GetLegendDockMode(drawing);
  if (mode < 0) mode = DM_NONE;
  const bool docked = mode != DM_NONE && !IsEmpty(d.m_dockedLegendArea);
  // A docked legend with nothing to dock (no curves yet) keeps the places it has: a floating
  // place made from it would be saved beside them, and stay once the curves come.
  const DockableOverlayLayoutAttribute* old = nullptr;
  if (!server->GetAttrib(&old, drawing.GetDrawingID())) old = nullptr;
  if (mode != DM_NONE && !docked && old) {
    // Its place for the mode takes the width the legend asks now (a size the user gave stays),
    // and so does its floating place, whether or not curves were ever docked: curves shown there
    // and gone again leave it so (a loaded plot fed its traces again and left without them saves
    // the same file, and one docked before its first trace came saves what one docked after it
    // went saves).
    if (IsEmpty(d.m_undockedLegendArea)) return;
    std::unique_ptr<DockableOverlayLayoutAttribute> place(old->CloneAttribute());
    RECT combined;
    if (!GetOverlayRectInPlot(combined, d.m_undockedLegendArea, mode,
                              place->GetLayoutForDockMode(mode), false))
      return;
    place->SetLayoutForDockMode(combined, mode);
    server->SetAttrib(place.release(), drawing.GetDrawingID());
    return;
  }
  RECT rect;
  if (docked) {
    rect = d.m_dockedLegendArea;
  } else {
    mode = DM_NONE;
    rect = DefaultFloatingLegendPlace();
  }
  std::unique_ptr<DockableOverlayLayoutAttribute> place;
  if (old) {
    place.reset(old->CloneAttribute());
    OverlayLayoutAttribute& layout = place->GetLayoutForDockMode(mode);
    RECT combined;
    if (!GetOverlayRectInPlot(combined, rect, mode, layout, docked && d.m_legendTooNarrow)) return;
    place->SetLayoutForDockMode(combined, mode);
  } else {
    place = std::make_unique<DockableOverlayLayoutAttribute>();
    place->SetLayoutForDockMode(rect, false, false, mode);
  }
  server->SetAttrib(place.release(), drawing.GetDrawingID());
}

void BaseLayoutManager::GetAreasBesideChart(std::vector<RECT>&) const {}

namespace {

// Pixels kept between a settled table and what it must leave clear, so that the round trip
// through logical units cannot make them touch.
constexpr long kTableGap = 2;
// A table shrunk to less than this (pixels) shows nothing worth its place.
constexpr long kMinShrunkSide = 12;

// Boxes in top-down pixels; right and bottom are outside the box.
bool Meet(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Holds(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

RECT Grown(const RECT& r, long by) {
  return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

RECT Cut(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// How far the box's corner (0 top left, 1 top right, 2 bottom left, 3 bottom right) lies from
// the same corner of the region.
long CornerDistance(const RECT& box, const RECT& region, int corner) {
  const long dx = (corner & 1) ? region.right - box.right : box.left - region.left;
  const long dy = (corner & 2) ? region.bottom - box.bottom : box.top - region.top;
  return std::abs(dx) + std::abs(dy);
}

// The box of w x h inside the region and clear of the obstacles nearest the region's corner;
// false when there is none.
bool FindSpot(const RECT& region, long w, long h, int corner, const std::vector<RECT>& obstacles,
              RECT& out) {
  std::vector<long> xs{region.left, region.right - w};
  std::vector<long> ys{region.top, region.bottom - h};
  for (const RECT& o : obstacles) {
    xs.push_back(o.right);
    xs.push_back(o.left - w);
    ys.push_back(o.bottom);
    ys.push_back(o.top - h);
  }
  bool found = false;
  long best = 0;
  for (const long y : ys) {
    for (const long x : xs) {
      const RECT box{x, y, x + w, y + h};
      if (!Holds(region, box)) continue;
      if (std::any_of(obstacles.begin(), obstacles.end(),
                      [&](const RECT& o) { return Meet(box, o); }))
        continue;
      const long d = CornerDistance(box, region, corner);
      // Ties go to the higher, then the further left box: the same place every time.
      if (!found || d < best ||
          (d == best && (box.top < out.top || (box.top == out.top && box.left < out.left)))) {
        out = box;
        best = d;
        found = true;
      }
    }
  }
  return found;
}

// The free part of the region (clear of the obstacles) that shows most of a w x h box; false
// when no part is free.
bool FindRoom(const RECT& region, long w, long h, int corner, const std::vector<RECT>& obstacles,
              RECT& out) {
  std::vector<long> xs{region.left, region.right};
  std::vector<long> ys{region.top, region.bottom};
  for (const RECT& o : obstacles) {
    for (const long x : {o.left, o.right})
      if (x > region.left && x < region.right) xs.push_back(x);
    for (const long y : {o.top, o.bottom})
      if (y > region.top && y < region.bottom) ys.push_back(y);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  bool found = false;
  long bestShown = 0;
  long bestDistance = 0;
  for (std::size_t a = 0; a < xs.size(); ++a) {
    for (std::size_t b = a + 1; b < xs.size(); ++b) {
      for (std::size_t c = 0; c < ys.size(); ++c) {
        for (std::size_t d = c + 1; d < ys.size(); ++d) {
          const RECT room{xs[a], ys[c], xs[b], ys[d]};
          if (std::any_of(obstacles.begin(), obstacles.end(),
                          [&](const RECT& o) { return Meet(room, o); }))
            continue;
          const long shown =
              std::min(w, room.right - room.left) * std::min(h, room.bottom - room.top);
          const long distance = CornerDistance(room, region, corner);
          if (!found || shown > bestShown || (shown == bestShown && distance < bestDistance)) {
            out = room;
            bestShown = shown;
            bestDistance = distance;
            found = true;
          }
        }
      }
    }
  }
  return found;
}

}  // namespace

void BaseLayoutManager::SettleFloatingTables(IDraw3DDevice* device, const DrawingList& drawings) {
  if (!device || !m_pRefreshContext || m_layoutData.m_valid == 0) return;
  PlotAttributeServer* server = m_pRefreshContext->GetViewAttrServer();
  if (!server) return;
  IPlotRefreshContext& view = *m_pRefreshContext;
  // The default places convert pixels with the device.
  m_pApplyDevice = device;
  const auto toScreen = [&](const RECT& logical) {
    CRect r(logical);
    view.LogicalToScreenRect(device, r);
    r.NormalizeRect();
    return RECT{r.left, r.top, r.right, r.bottom};
  };
  const CRect client = view.GetViewClientRect();
  const RECT window{0, 0, client.Width(), client.Height()};
  const RECT bounds = Cut(toScreen(m_layoutData.m_workingRect), window);
  if (IsEmpty(bounds)) {
    m_pApplyDevice = nullptr;
    return;
  }
  // An area less the overlay offset on each side, when that leaves room.
  const auto inset = [&](const RECT& area) {
    int dx = kOverlayOffset;
    int dy = kOverlayOffset;
    view.LogicalToScreenX(device, dx);
    view.LogicalToScreenY(device, dy);
    const RECT inside{area.left + dx, area.top + dy, area.right - dx, area.bottom - dy};
    return IsEmpty(inside) ? area : inside;
  };

  BasicDrawingStats stats;
  stats.CollectStats(ConstList(drawings));
  std::vector<RECT> obstacles;
  for (const IPlotDrawing* drawing : stats.m_markers) {
    auto* marker = dynamic_cast<CMarkerDrawing*>(const_cast<IPlotDrawing*>(drawing));
    RECT label;
    if (marker && marker->ComputeLabelRect(device, &view, label))
      obstacles.push_back(Grown(label, kTableGap));
  }

  std::vector<RECT> beside;
  GetAreasBesideChart(beside);
  for (RECT& area : beside) area = Cut(inset(toScreen(area)), bounds);
  RECT legendArea;
  const RECT legendFramed =
      GetFloatingBoxArea(legendArea) ? Cut(inset(toScreen(legendArea)), bounds) : inset(bounds);
  RECT markerArea;
  const RECT markerFramed =
      GetMarkerTableArea(markerArea) ? Cut(inset(toScreen(markerArea)), bounds) : inset(bounds);

  struct Table {
    const IPlotDrawing* drawing;
    bool legend;
  };
  const Table tables[] = {
      {stats.m_pLegend, true}, {stats.m_pMarkerLegend, false}, {stats.m_pDeltaMarkerLegend, false}};
  // Those that keep their places are obstacles to the others.
  std::vector<std::pair<IPlotDrawing*, IDockedTableLayoutProvider::FloatingMeasure>> settling;
  for (const Table& table : tables) {
    auto* drawing = const_cast<IPlotDrawing*>(table.drawing);
    auto* provider = dynamic_cast<IDockedTableLayoutProvider*>(drawing);
    if (!provider) continue;
    IDockedTableLayoutProvider::FloatingMeasure measure;
    if (provider->MeasureFloating(measure, device, &view)) {
      settling.emplace_back(drawing, measure);
      continue;
    }
    CRect drawn(provider->GetDrawnFrame(view));
    if (drawn.right <= drawn.left || drawn.top == drawn.bottom) continue;
    view.DeviceToScreenRect(device, drawn);
    drawn.NormalizeRect();
    obstacles.push_back(Grown(RECT{drawn.left, drawn.top, drawn.right, drawn.bottom}, kTableGap));
  }

  for (auto& [drawing, m] : settling) {
    const bool isLegend = drawing == stats.m_pLegend;
    const int anchor = std::clamp(m.anchor, 0, 3);
    const bool right = (anchor & 1) != 0;
    std::vector<RECT> regions;
    // Beside the chart first, on the table's own side first.
    for (int pass = 0; pass < 2 && !isLegend; ++pass) {
      for (const RECT& area : beside) {
        const bool onRight = area.left > (bounds.left + bounds.right) / 2;
        if ((pass == 0) == (onRight == right) && !IsEmpty(area)) regions.push_back(area);
      }
    }
    const RECT framed = isLegend ? legendFramed : markerFramed;
    const long needW = m.width + m.shadowX;
    const long needH = m.height + m.shadowY;
    RECT spot{};
    bool found = false;
    for (const RECT& region : regions) {
      if (!IsEmpty(region) && FindSpot(region, needW, needH, anchor, obstacles, spot)) {
        found = true;
        break;
      }
    }
    // Else the default place, where it shows the whole table clear of the others.
    const RECT defaultPlace = drawing == stats.m_pLegend         ? DefaultFloatingLegendPlace()
                              : drawing == stats.m_pMarkerLegend ? DefaultMarkerTablePlace()
                                                                 : DefaultDeltaTablePlace();
    if (!found) {
      const RECT area = toScreen(defaultPlace);
      const long t = m.scrollBar;
      const long w = m.width - (m.vertBar ? t : 0);
      const long h = m.height - (m.horzBar ? t : 0);
      const long gap = anchor == 2 ? m.bottomGap : 0;
      const long left = right ? area.right - w - (m.vertBar ? t - 1 : 0) : area.left;
      const long top = (anchor & 2) ? area.bottom - gap - h : area.top;
      const RECT need{left, top, left + needW, top + needH};
      const bool whole = w <= area.right - area.left && h + gap <= area.bottom - area.top;
      if (whole && Holds(window, need) &&
          std::none_of(obstacles.begin(), obstacles.end(),
                       [&](const RECT& o) { return Meet(need, o); })) {
        obstacles.push_back(Grown(need, kTableGap));
        StoreSettledPlace(*drawing, isLegend, defaultPlace, device);
        continue;
      }
      regions.clear();
      regions.push_back(framed);
      for (const RECT& region : regions) {
        if (!IsEmpty(region) && FindSpot(region, needW, needH, anchor, obstacles, spot)) {
          found = true;
          break;
        }
      }
    }
    RECT place{};
    if (found) {
      // The table is drawn whole at the corner of its place it is anchored at; the place
      // reaches on to the view's far side, so that the table is never cut by it.
      // The frame less the scroll bars it shows all the same: the table's own rectangle, which
      // its place's corner holds.
      const long t = m.scrollBar;
      const RECT frame{spot.left, spot.top, spot.left + m.width - (m.vertBar ? t : 0),
                       spot.top + m.height - (m.horzBar ? t : 0)};
      switch (anchor) {
        case 1:
          place =
              RECT{bounds.left, frame.top, frame.right + (m.vertBar ? t - 1 : 0), bounds.bottom};
          break;
        case 2:
          place = RECT{frame.left, bounds.top, bounds.right, frame.bottom + m.bottomGap};
          break;
        case 3:
          place =
              RECT{bounds.left, bounds.top, frame.right + (m.vertBar ? t - 1 : 0), frame.bottom};
          break;
        default:
          place = RECT{frame.left, frame.top, bounds.right, bounds.bottom};
          break;
      }
    } else {
      // No room for the whole table: the largest free part of its area, which it fills and
      // scrolls in.
      // Then a free part of the whole plot area, and last the plot area itself: the table
      // stays inside the view even where it must cover something.
      const long t = m.scrollBar;
      RECT room{};
      long w = 0;
      long h = 0;
      bool vertBar = false;
      bool horzBar = false;
      const auto fits = [&](const RECT& region, const std::vector<RECT>& avoid) {
        if (IsEmpty(region) || !FindRoom(region, needW, needH, anchor, avoid, room)) return false;
        const long roomW = room.right - room.left - m.shadowX;
        const long roomH = room.bottom - room.top - m.shadowY;
        // The table's own rectangle, without the scroll bars it shows whole.
        const long fullW = m.width - (m.vertBar ? t : 0);
        const long fullH = m.height - (m.horzBar ? t : 0);
        vertBar = m.vertBar || fullH > roomH;
        horzBar = m.horzBar || fullW + (vertBar ? t : 0) > roomW;
        if (horzBar && !vertBar) vertBar = fullH + t > roomH;
        w = std::min<long>(fullW, roomW - (vertBar ? t : 0));
        h = std::min<long>(fullH, roomH - (horzBar ? t : 0));
        return w >= kMinShrunkSide && h >= kMinShrunkSide;
      };
      if (!fits(framed, obstacles) && !fits(bounds, obstacles) && !fits(bounds, {})) continue;
      // The frame without its scroll bars; a table at a right corner with a vertical bar is
      // drawn a bar's width less one left of its place's edge.
      const long left = right ? room.right - m.shadowX - (vertBar ? t : 0) - w : room.left;
      const long top = (anchor & 2) ? room.bottom - m.shadowY - (horzBar ? t : 0) - h : room.top;
      const long shift = right && vertBar ? t - 1 : 0;
      place = RECT{left + shift, top, left + w + shift, top + h + (anchor == 2 ? m.bottomGap : 0)};
      // A side the table shows whole gets a pixel to spare, so that rounding cuts nothing.
      const long spareX = w >= m.width - (m.vertBar ? t : 0) ? 1 : 0;
      const long spareY = h >= m.height - (m.horzBar ? t : 0) ? 1 : 0;
      (right ? place.left : place.right) += right ? -spareX : spareX;
      ((anchor & 2) ? place.top : place.bottom) += (anchor & 2) ? -spareY : spareY;
      spot = RECT{left, top, left + w + (vertBar ? t : 0) + m.shadowX,
                  top + h + (horzBar ? t : 0) + m.shadowY};
    }
    CRect logical(place);
    view.ScreenToLogicalRect(device, logical);
    logical.NormalizeRect();
    const RECT wanted{logical.left, logical.top, logical.right, logical.bottom};
    obstacles.push_back(Grown(spot, kTableGap));

    StoreSettledPlace(*drawing, isLegend, wanted, device);
  }
  m_pApplyDevice = nullptr;
}

void BaseLayoutManager::StoreSettledPlace(IPlotDrawing& drawing, bool legend, const RECT& wanted,
                                          IDraw3DDevice* device) {
  PlotAttributeServer* server = m_pRefreshContext->GetViewAttrServer();
  const long id = drawing.GetDrawingID();
  const auto same = [&](const RECT& was) {
    return was.left == wanted.left && was.top == wanted.top && was.right == wanted.right &&
           was.bottom == wanted.bottom;
  };
  if (legend) {
    const DockableOverlayLayoutAttribute* old = nullptr;
    if (!server->GetAttrib(&old, id) || !old) return;
    std::unique_ptr<DockableOverlayLayoutAttribute> copy(old->CloneAttribute());
    if (same(copy->GetLayoutForDockMode(DM_NONE).m_boundingRect)) return;
    copy->SetLayoutForDockMode(wanted, DM_NONE);
    server->SetAttrib(copy.release(), id);
  } else {
    const OverlayLayoutAttribute* old = nullptr;
    if (server->GetAttrib(&old, id) && old && same(old->m_boundingRect)) return;
    auto place = std::make_unique<OverlayLayoutAttribute>();
    place->SetLayout(wanted, false, false);
    server->SetAttrib(place.release(), id);
  }
  drawing.LayoutForScreen(device, m_pRefreshContext);
}
