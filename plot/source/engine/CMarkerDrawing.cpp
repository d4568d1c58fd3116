/*
 * Places and paints a marker's name label and lets the pointer probe, snap to and drag it.
 * PlaceLabel decides whether and where the label goes; DrawLabel paints it and stores its box in
 * m_labelRect, which ProbeForScreen and Snap read, so both depend on an earlier draw. The cached
 * m_values are refilled lazily: a host command or SetNeedsRebuild marks them stale, and the next
 * placement that is not feedback recomputes them. A drag starts with BeginDrag, moves the anchor
 * between DrawDragFeedback calls and finishes with EndDrag.
 */
#include "engine/CMarkerDrawing.h"

#include <cmath>
#include <list>
#include <set>

#include "engine/DrawingPropertyServers.h"
#include "engine/GdiUtil.h"
#include "engine/PlotSubViewContext.h"
#include "engine/PlotUtils.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/id/Ids.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/render/VKIRenderContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "mfc/core/CRect.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/FontAttribute.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveGroup.h"
#include "plot/ICurveManager.h"
#include "plot/ICurveMediator.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawingVisitor.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IReportDefinitionCmdInfo.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotRenderAttribute.h"
#include "probes/CProbeMarkerHit.h"

namespace {

// How far around its label a marker catches the pointer when snapping.
constexpr int kSnapInflation = 10;
// The plot-wide attributes are kept under this id.
constexpr long kPlotWideID = -1;

// The left and top edges count as inside, the right and bottom ones do not: for a box from 0 to
// 10, x = 9 hits and x = 10 misses.
bool Contains(const RECT& rect, int x, int y) {
  return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
}

}  // namespace

CMarkerDrawing::CMarkerDrawing(const long& drawingID, float depth, IMarkerDataSource* source,
                               const IPlotCoordinate* coordinate, IPlotDoc* doc)
    : BasePlotDrawing(drawingID, doc, nullptr),
      m_depth(depth),
      m_pMarkerSource(source),
      m_pPlotCoordinate(coordinate) {
  if (auto make = DrawingPropertyServers::Installed().makeMarker)
    SetPropertyServer(make(doc, source, this));
}

CMarkerDrawing::~CMarkerDrawing() = default;

bool CMarkerDrawing::GetBoundingBox(double[3], double[3]) const { return false; }

AString CMarkerDrawing::GetName() const {
  return AString(L"Marker: ") + (m_pMarkerSource ? m_pMarkerSource->GetName() : AString());
}

const IPlotDataSource* CMarkerDrawing::GetDataSource() const { return m_pMarkerSource; }

void CMarkerDrawing::Accept(IPlotDrawingVisitor& visitor) const {
  visitor.VisitMarkerDrawing(*this);
}

// --- Where the marker is

bool CMarkerDrawing::IsShown() const {
  // A null source fails this test and reaches the false below; an attached marker goes on to the
  // mediator.
  if (m_pMarkerSource && !m_pMarkerSource->IsAttachedToDrawing()) return true;
  const ICurveManager* manager = GetPlotDoc() ? GetPlotDoc()->GetCurveManager() : nullptr;
  if (!manager || !m_pMarkerSource) return false;
  const ICurveMediator* mediator = manager->GetCurveContainer();
  return mediator && mediator->IsItemValid(*m_pMarkerSource);
}

long CMarkerDrawing::GetCurveDrawingID() const {
  const ICurveManager* manager = GetPlotDoc() ? GetPlotDoc()->GetCurveManager() : nullptr;
  if (!manager || !m_pMarkerSource) return id::invalidID;
  return manager->GetCurveDrawingID(m_pMarkerSource->GetCurveID(),
                                    m_pMarkerSource->GetCurveDefinition());
}

bool CMarkerDrawing::HasValues() const {
  if (!m_pMarkerSource) return false;
  if (!m_pMarkerSource->IsAttachedToDrawing()) return true;
  const long curveDrawingID = GetCurveDrawingID();
  if (curveDrawingID == id::invalidID || !m_pPlotCoordinate) return false;
  // The values go into a scratch vector, so this query costs a coordinate lookup but leaves
  // m_values and its stale flag alone.
  std::vector<Value> scratch;
  return m_pPlotCoordinate->GetValuesAtSweep(scratch, m_pMarkerSource->GetPrimarySweepValue(),
                                             curveDrawingID);
}

void CMarkerDrawing::RecomputeValues() {
  if (!m_pMarkerSource) return;
  if (m_pMarkerSource->IsAttachedToDrawing()) {
    const long curveDrawingID = GetCurveDrawingID();
    // The clear comes after this check, so a marker without a curve drawing or coordinate keeps
    // its previous values.
    if (curveDrawingID == id::invalidID || !m_pPlotCoordinate) return;
    m_values.clear();
    m_pPlotCoordinate->GetValuesAtSweep(m_values, m_pMarkerSource->GetPrimarySweepValue(),
                                        curveDrawingID);
    return;
  }
  m_values.clear();
  // A free marker has exactly two values, primary first, the same order Snap reports them in.
  m_values.push_back(m_pMarkerSource->GetPrimarySweepValue());
  m_values.push_back(m_pMarkerSource->GetSecondarySweepValue());
}

bool CMarkerDrawing::IsCurveSelected() const {
  if (!GetPlotDoc() || !m_pMarkerSource || !m_pMarkerSource->IsAttachedToDrawing()) return false;
  std::list<const IPlotDrawing*> selected;
  GetPlotDoc()->GetSelectionManager().GetCurrentSelection(selected);
  for (const IPlotDrawing* drawing : selected) {
    const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing);
    const IPlotDataSource* source = curve ? curve->GetDataSource() : nullptr;
    // Compares data source IDs, so selecting any curve drawing of the same source counts, not just
    // the one GetCurveDrawingID returns.
    if (source && source->GetID() == m_pMarkerSource->GetCurveID()) return true;
  }
  return false;
}

// A selected delta marker also counts for the markers at its two ends: if it reports IDs 4 and 7,
// the markers with source IDs 4 and 7 are both treated as selected.
bool CMarkerDrawing::IsMarkerSelected() const {
  if (IsSelected()) return true;
  if (!GetPlotDoc() || !m_pMarkerSource) return false;
  std::list<const IPlotDrawing*> selected;
  GetPlotDoc()->GetSelectionManager().GetCurrentSelection(selected);
  for (const IPlotDrawing* drawing : selected) {
    const auto* delta = dynamic_cast<const IDeltaMarkerDataSource*>(drawing->GetDataSource());
    if (!delta) continue;
    long first = id::invalidID;
    long second = id::invalidID;
    delta->GetMarkerIDs(first, second);
    if (first == m_pMarkerSource->GetID() || second == m_pMarkerSource->GetID()) return true;
  }
  return false;
}

// Looks through the drawings of the marker's curve for the one with the matching drawing ID and
// asks its curve group about the point. A free marker belongs to no group and passes; an attached
// one fails when the display type manager, the drawing or its group is missing.
bool CMarkerDrawing::IsPointInCurveGroup(int x, int y, IPlotRefreshContext& context,
                                         IDraw3DDevice* device) const {
  if (!m_pMarkerSource || !m_pMarkerSource->IsAttachedToDrawing()) return true;
  const long curveDrawingID = GetCurveDrawingID();
  const IDisplayTypeManager* mapper =
      GetPlotDoc() ? GetPlotDoc()->GetDisplayTypeManager() : nullptr;
  if (!mapper) return false;
  std::list<const IPlotDrawing*> drawings;
  mapper->GetDrawings(m_pMarkerSource->GetCurveID(), drawings);
  for (const IPlotDrawing* drawing : drawings) {
    const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing);
    if (!curve || curve->GetDrawingID() != curveDrawingID) continue;
    const ICurveGroup* group = curve->GetCurveGroup();
    return group && group->IsPointInGroup(x, y, context, device);
  }
  return false;
}

// --- Drawing

bool CMarkerDrawing::Draw(IDraw3DDevice*, IPlotRefreshContext*, bool) { return true; }

// Paints only the box, not the name, which comes from DrawOverlay. Since this is not feedback, it
// refreshes m_labelRect as well.
bool CMarkerDrawing::DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context, int) {
  DrawLabel(device, context, false, true);
  return true;
}

bool CMarkerDrawing::DrawOverlay(IDraw3DDevice* device, IPlotRefreshContext* context) {
  DrawLabel(device, context, false, false);
  // A redraw wiped the feedback label: the adapter's next erase must draw nothing.
  if (m_dragging) m_skipNextFeedback = true;
  return true;
}

void CMarkerDrawing::BeginDrag() {
  m_skipNextFeedback = true;
  m_dragging = true;
}

void CMarkerDrawing::DrawDragFeedback(IDraw3DDevice* device, IPlotRefreshContext* context) {
  // The flag is spent by one call: after BeginDrag the first call returns here and the second
  // draws. Feedback is XOR drawing, where a second draw at the same anchor erases the first, so an
  // erase with nothing on screen would leave a stray label behind.
  if (m_skipNextFeedback) {
    m_skipNextFeedback = false;
    return;
  }
  DrawLabel(device, context, true, false);
}

// Shared by painting and ComputeLabelRect, so both get the same box. The label is written only on
// success, but logFont may already be changed when this returns false.
bool CMarkerDrawing::PlaceLabel(IDraw3DDevice* device, IPlotRefreshContext* context, bool feedback,
                                RECT& label, LOGFONTA& logFont) {
  if (!device || !context || !m_pMarkerSource) return false;
  if (!IsShown() || !HasValues()) return false;
  const PlotAttributeServer* server = context->GetViewAttrServer();
  if (!server) return false;
  const PlotRenderAttribute* render = nullptr;
  const FontAttribute* fontAttribute = nullptr;
  // Placement does not use the render attribute, but it must exist: DrawLabel fetches both
  // attributes again and dereferences them untested, relying on the checks made here.
  if (!server->GetAttribute(&render, kPlotWideID) || !render) return false;
  if (!server->GetAttribute(&fontAttribute, m_pMarkerSource->GetID()) || !fontAttribute)
    return false;

  const bool curveSelected = IsCurveSelected();
  const bool markerSelected = IsMarkerSelected();
  // The highlight font is settled before measuring, so the box fits the text as it will be
  // painted; DrawLabel builds its font from the same logFont.
  logFont = fontAttribute->GetLogFont();
  if (markerSelected || curveSelected)
    VKIDrawUtil::MakeHighlightFont(logFont, fontAttribute->GetLogFont(), true, markerSelected,
                                   curveSelected);
  const VKIFont font(logFont, device, true);
  const AString name = m_pMarkerSource->GetName();
  const float height = font.GetCharHeight(1.0f);
  const float width = font.GetLength(name, 1.0f);

  double x = 0.0;
  double y = 0.0;
  // Feedback takes the anchor as it is, with no scale factor, and skips the cached values and the
  // curve group test, so a dragged label can be shown outside its curve's group.
  if (feedback) {
    x = m_feedbackX;
    y = m_feedbackY;
  } else {
    // HasValues succeeded above, so an attached marker has a curve drawing and a coordinate here,
    // and RecomputeValues gets past its own checks.
    if (m_valuesStale) {
      RecomputeValues();
      m_valuesStale = false;
    }
    const long curveDrawingID =
        m_pMarkerSource->IsAttachedToDrawing() ? GetCurveDrawingID() : id::invalidID;
    int sx = 0;
    int sy = 0;
    if (!m_pPlotCoordinate ||
        !m_pPlotCoordinate->GetScreenCoordinateByPlot(sx, sy, m_values, curveDrawingID, *context))
      return false;
    // The coordinate's result is scaled for the device before the group test: sx = 100 with a
    // factor of 2 gives x = 200.
    x = sx * device->GetScaleFactor();
    y = sy * device->GetScaleFactor();
    if (!IsPointInCurveGroup(static_cast<int>(x), static_cast<int>(y), *context, device))
      return false;
  }
  // Position and text size are truncated separately, so the box keeps its size wherever the marker
  // stands. For x = 120.7, y = 80.2, width 35.9 and height 12.4 the box has left 120, right 155,
  // bottom 80 and top 68.
  label.left = static_cast<LONG>(std::trunc(x));
  label.right = label.left + static_cast<LONG>(std::trunc(width));
  label.bottom = static_cast<LONG>(std::trunc(y));
  label.top = label.bottom - static_cast<LONG>(std::trunc(height));
  return true;
}

// Leaves m_labelRect as last drawn, but may refresh stale values on the way.
bool CMarkerDrawing::ComputeLabelRect(IDraw3DDevice* device, IPlotRefreshContext* context,
                                      RECT& label) {
  LOGFONTA logFont{};
  return PlaceLabel(device, context, false, label, logFont);
}

void CMarkerDrawing::DrawLabel(IDraw3DDevice* device, IPlotRefreshContext* context, bool feedback,
                               bool highlight) {
  RECT placed{};
  LOGFONTA logFont{};
  if (!PlaceLabel(device, context, feedback, placed, logFont)) {
    // A marker that is not drawn leaves no label behind to be probed or snapped to.
    if (!feedback && device && context && m_pMarkerSource) m_labelRect = RECT{0, 0, 0, 0};
    return;
  }
  const PlotRenderAttribute* render = nullptr;
  const FontAttribute* fontAttribute = nullptr;
  const PlotAttributeServer* server = context->GetViewAttrServer();
  server->GetAttribute(&render, kPlotWideID);
  server->GetAttribute(&fontAttribute, m_pMarkerSource->GetID());

  PlotSubViewContext subView(device, nullptr);
  vgl_DrawFun* df = device->GetDrawFun();
  VKIRenderContext rc(df);
  const COLORREF background = render->GetBackgroundColor();
  const VKIFont font(logFont, device, true);
  const AString name = m_pMarkerSource->GetName();

  const CRect label(placed);
  // Stored before the conversion to device coordinates, because probing and snapping expect the
  // top-down box. A feedback draw leaves it at the label's last regular position.
  if (!feedback) m_labelRect = label;
  CRect deviceRect(label);
  context->ScreenToDeviceRect(device, deviceRect);

  if (highlight) {
    if (df) VKIDrawUtil::SetDrawFunColor(df, XorColors(background, render->GetHighlightColor()));
    rc.SetLineStyle(0);
    VKIDrawUtil::DrawRectFromRect(df, deviceRect, m_depth, 1, false);
    return;
  }
  if (df)
    VKIDrawUtil::SetDrawFunColor(df,
                                 feedback ? XorColors(0, background) : fontAttribute->GetColor());
  font.Draw(name, deviceRect, m_depth, VKIFont::kAlignVCenter, VKIFont::kAlignHCenter, df,
            static_cast<float>(GetGlobalPlotScaleFactor()));
}

// --- Probing and snapping

std::unique_ptr<IPlotProbeHit> CMarkerDrawing::ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                              IPlotRefreshContext& context) {
  // The stored box is only as fresh as the last draw, so a marker that has since been hidden or
  // lost its values must be turned away here.
  if (!IsShown() || !HasValues()) return nullptr;
  CRect label(m_labelRect);
  // Box and point are both converted to logical coordinates, so that the hit test compares them in
  // one space.
  context.ScreenToLogicalRect(device, label);
  context.ScreenToLogical(device, x, y);
  if (!label.PtInRect(CPoint(x, y))) return nullptr;
  return std::make_unique<CProbeMarkerHit>(this, GetPlotDoc());
}

CPlotSnappedData CMarkerDrawing::Snap(int x, int y, IPlotRefreshContext&) {
  CPlotSnappedData out;
  // No label drawn: nothing to snap to (an empty label would catch the view's corner).
  if (m_labelRect.bottom <= m_labelRect.top) return out;
  // The margin is added to a copy, so the stored label does not grow with each call. A label from
  // x = 100 to 140 catches the pointer from 90 to 149, the right edge being exclusive.
  RECT area = m_labelRect;
  area.left -= kSnapInflation;
  area.top -= kSnapInflation;
  area.right += kSnapInflation;
  area.bottom += kSnapInflation;
  if (!m_pMarkerSource || !Contains(area, x, y)) return out;
  out.m_kind = CPlotSnappedData::kMarker;
  out.m_pMarkerSource = m_pMarkerSource;
  out.m_texts.push_back(
      PlotUtils::ReadoutValueText(m_pMarkerSource->GetPrimarySweepValue(), GetPlotDoc(), true));
  if (!m_pMarkerSource->IsAttachedToDrawing()) {
    out.m_values = {m_pMarkerSource->GetPrimarySweepValue(),
                    m_pMarkerSource->GetSecondarySweepValue()};
    return out;
  }
  const long curveDrawingID = GetCurveDrawingID();
  // This still reports a marker snap with its source and text; only the values and the curve
  // drawing are left unset.
  if (curveDrawingID == id::invalidID || !GetPlotDoc()) return out;
  // Reads the values afresh from the document's coordinate, so the result does not depend on
  // m_values being up to date.
  if (const IPlotCoordinate* coordinate = GetPlotDoc()->GetPlotCoordinate())
    coordinate->GetValuesAtSweep(out.m_values, m_pMarkerSource->GetPrimarySweepValue(),
                                 curveDrawingID);
  if (const ICurveManager* manager = GetPlotDoc()->GetCurveManager())
    out.m_pCurveDrawing = manager->FindCurveDrawing(curveDrawingID);
  return out;
}

// --- Host commands

bool CMarkerDrawing::NeedsUpdateForCommand(IVelmarCommand* command) {
  // A free marker takes its values straight from its own source and depends on no curve, so
  // commands do not concern it.
  if (!m_pMarkerSource || !m_pMarkerSource->IsAttachedToDrawing()) return false;
  IPlotDoc* doc = GetPlotDoc();
  IPlotOwner* owner = doc ? doc->GetPlotOwner() : nullptr;
  if (!owner || !command) return false;
  const long ownerID = doc->GetDataModel().GetOwnerID();

  if (rep::IReportDefinitionCmdInfo* report = GetReportDefinitionCmdInfo(command, owner)) {
    long traceID = id::invalidID;
    long curveID = id::invalidID;
    // The report lists changed traces, not curves, so the curve's data source ID is mapped to its
    // trace first. A change to that trace marks the values stale whichever of its curves was
    // meant. If the trace is not listed, the plot's own command record below is still consulted.
    doc->GetDataModel().GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID,
                                                                m_pMarkerSource->GetCurveID());
    std::set<long> traces;
    report->GetChangedTraceIDs(traces, ownerID);
    if (traces.count(traceID)) return MarkStale();
  }

  const CPlotVelmarCommandInfo* record = GetPlotVelmarCommandInfo(command, owner);
  if (!record) return false;
  // One bit in the owner's flags is enough, without looking at the single sources.
  if (record->GetOwnerChangeFlags(ownerID).to_ulong() & 0x4000) return MarkStale();
  std::vector<long> sources;
  record->GetAllEditedSources(sources, ownerID);
  for (long source : sources) {
    // One edited source with any of these bits is enough, whether or not it is the marker's own
    // curve. The combined mask is 0x92, so flags of 0x12 match and flags of 0x04 do not.
    if (record->GetSourceChangeFlags(source, ownerID).to_ulong() & (0x80 | 0x10 | 0x2))
      return MarkStale();
  }
  return false;
}
