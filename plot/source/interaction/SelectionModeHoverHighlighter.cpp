/*
 * Collects the drawings related to the item under the mouse and hands them to the document's
 * highlight manager as one set. HighlightHit creates a context, has the hit visit this object to
 * fill it, and moves it out again, so the overloads must run only from there. A curve leads to its
 * markers, and these to their own drawings and to rows in the marker tables; a legend entry leads
 * to the marker or curve it stands for. The display type manager turns source IDs into drawings.
 */
#include "interaction/SelectionModeHoverHighlighter.h"

#include <list>

#include "interaction/CMarkerHighlightData.h"
#include "kxcore/diag/Assert.h"
#include "plot/CDrawingHighlightContext.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IHighlightManager.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IMarkerMgr.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotView.h"
#include "plot/IUIFSM.h"
#include "probes/ProbeCurveHit.h"
#include "probes/ProbeVertexHit.h"
#include "tables/CProbeColumnHeaderHit.h"
#include "tables/CProbeLegendMarkerHit.h"
#include "tables/ProbeLegendCurveHit.h"

namespace {

// One reader serves all highlighters. While it is null, hovering counts as switched on; otherwise
// it is asked again at each legend curve hit, so a changed answer takes effect on the next one.
SelectionModeHoverHighlighter::CurveOnHoverReader g_curveOnHoverReader = nullptr;

bool StoredHighlightCurveOnHover() { return g_curveOnHoverReader ? g_curveOnHoverReader() : true; }

// Gives 0 for a null curve or one without a source; the callers still pass that 0 to the marker
// lookup.
long CurveSourceID(const ICurveDrawing* curve) {
  const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
  return source ? source->GetID() : 0;
}

}  // namespace

SelectionModeHoverHighlighter::SelectionModeHoverHighlighter(IUIFSM& machine)
    : m_pMachine(&machine) {}

SelectionModeHoverHighlighter::~SelectionModeHoverHighlighter() = default;

void SelectionModeHoverHighlighter::SetHighlightCurveOnHoverReader(CurveOnHoverReader reader) {
  g_curveOnHoverReader = reader;
}

void SelectionModeHoverHighlighter::HighlightHit(IPlotProbeHit& hit) {
  // A fresh context for each hit keeps the items of an earlier hover out of this one.
  m_pContext = std::make_unique<CDrawingHighlightContext>();
  hit.Accept(*this);
  // Moving it out leaves m_pContext null, the case that HighlightSourceDrawings and
  // HighlightTableRows check for.
  std::unique_ptr<CDrawingHighlightContext> context = std::move(m_pContext);
  // A hit that added nothing sends nothing, so the manager's current highlight is not touched;
  // ClearHighlight is the call that removes it.
  if (context->GetItems().empty()) return;
  m_pMachine->GetView().GetPlotDoc().GetHighlightManager().HighlightDrawings(std::move(context));
}

void SelectionModeHoverHighlighter::ClearHighlight() {
  m_pMachine->GetView().GetPlotDoc().GetHighlightManager().HighlightDrawing(nullptr, nullptr);
}

void SelectionModeHoverHighlighter::Visit(CProbeColumnHeaderHit& hit) {
  if (IPlotDrawing* table = hit.GetTableDrawing()) m_pContext->Add(table, nullptr);
}

void SelectionModeHoverHighlighter::Visit(CProbeLegendMarkerHit& hit) {
  const bool withCurve = hit.IsHighlightOnHover();
  const IPlotDataSource* source = hit.GetMarker();
  // The entry may stand for a marker or for a delta marker that refers to two. For a delta with
  // IDs 4 and 7, both markers are highlighted but the delta's own source is not looked up. A null
  // or other source adds nothing.
  if (const auto* marker = dynamic_cast<const IMarkerDataSource*>(source)) {
    HighlightMarker(*marker, withCurve);
  } else if (const auto* delta = dynamic_cast<const IDeltaMarkerDataSource*>(source)) {
    long first = 0;
    long second = 0;
    delta->GetMarkerIDs(first, second);
    HighlightMarkerByID(first, withCurve);
    HighlightMarkerByID(second, withCurve);
  }
}

void SelectionModeHoverHighlighter::Visit(ProbeLegendCurveHit& hit) {
  // The stored setting switches off the whole reaction, markers included, whereas the hit's own
  // flag only decides whether curves are added as well.
  if (!StoredHighlightCurveOnHover() || !hit.GetCurve()) return;
  const bool withCurve = hit.IsHighlightCurveOnHover();
  const long curveID = hit.GetCurve()->GetID();
  if (withCurve) HighlightSourceDrawings(curveID);
  // With the flag set, each attached marker adds its curve again, so one curve drawing can be
  // passed to Add several times.
  HighlightCurveMarkers(curveID, withCurve);
}

void SelectionModeHoverHighlighter::Visit(ProbeVertexHit& hit) {
  // With false, the curve under the mouse is not added, only its markers and their table rows. The
  // stored hover setting is not consulted here.
  HighlightCurveMarkers(CurveSourceID(hit.GetCurve()), false);
}

void SelectionModeHoverHighlighter::Visit(ProbeCurveHit& hit) {
  HighlightCurveMarkers(CurveSourceID(hit.GetCurve()), false);
}

void SelectionModeHoverHighlighter::HighlightSourceDrawings(long sourceID) {
  if (!m_pContext) return;
  const IDisplayTypeManager* pDispMgr = m_pMachine->GetView().GetPlotDoc().GetDisplayTypeManager();
  // KX_ASSERT also yields the condition, so a missing manager ends the lookup before it is
  // dereferenced.
  if (!KX_ASSERT(pDispMgr)) return;
  std::list<const IPlotDrawing*> drawings;
  pDispMgr->GetDrawings(sourceID, drawings);
  for (const IPlotDrawing* drawing : drawings) m_pContext->Add(drawing, nullptr);
}

void SelectionModeHoverHighlighter::HighlightMarker(const IMarkerDataSource& marker,
                                                    bool withCurve) {
  HighlightSourceDrawings(marker.GetID());
  // The curve ID is read only from an attached marker; an unattached one highlights just its own
  // drawings.
  if (withCurve && marker.IsAttachedToDrawing()) HighlightSourceDrawings(marker.GetCurveID());
}

void SelectionModeHoverHighlighter::HighlightMarkerByID(long id, bool withCurve) {
  const IMarkerMgr& markers = m_pMachine->GetView().GetPlotDoc().GetDataModel().GetMarkerMgr();
  // An ID without a marker is skipped, so the other half of a delta pair is still highlighted.
  if (const IMarkerDataSource* marker = markers.GetMarkerDataSourceByID(id))
    HighlightMarker(*marker, withCurve);
}

void SelectionModeHoverHighlighter::HighlightCurveMarkers(long curveID, bool withCurve) {
  std::vector<long> ids;
  m_pMachine->GetView().GetPlotDoc().GetDataModel().GetMarkerMgr().GetMarkersOnCurve(ids, curveID);
  HighlightMarkersOnCurve(ids, withCurve);
}

void SelectionModeHoverHighlighter::HighlightMarkersOnCurve(const std::vector<long>& ids,
                                                            bool withCurve) {
  // Without markers the tables are left out too, rather than added with an empty ID list.
  if (ids.empty()) return;
  for (long id : ids) HighlightMarkerByID(id, withCurve);
  const IMarkerMgr& markers = m_pMachine->GetView().GetPlotDoc().GetDataModel().GetMarkerMgr();
  // Both tables get the full list: for markers 4 and 7 the markers' drawings are added first, then
  // each table with {4, 7}.
  HighlightTableRows(markers.GetMarkerLegend(), ids);
  HighlightTableRows(markers.GetDeltaMarkerLegend(), ids);
}

void SelectionModeHoverHighlighter::HighlightTableRows(const IMarkerLegendDataSource* table,
                                                       const std::vector<long>& ids) {
  if (!table || !m_pContext) return;
  const IDisplayTypeManager* pDispMgr = m_pMachine->GetView().GetPlotDoc().GetDisplayTypeManager();
  if (!KX_ASSERT(pDispMgr)) return;
  std::list<const IPlotDrawing*> drawings;
  pDispMgr->GetDrawings(table->GetID(), drawings);
  // Rows are marked only if the table has exactly one drawing; with none or several, it is left
  // out.
  if (drawings.size() != 1) return;
  // The IDs travel as extra data to tell which rows are meant; the other Add calls pass null
  // there.
  m_pContext->Add(drawings.front(), std::make_unique<CMarkerHighlightData>(ids));
}
