/*
 * Deletion works from the selection in its stored order: it keeps the drawings that may be
 * deleted, takes them out of the selection, and then goes one of two ways. One curve among them is
 * enough to hand the work to the plot's owner; otherwise the data manager deletes the drawings'
 * sources. A trace's colour key is held by the document's list, the base document and the views
 * that accept keys, and adding and removing go through all three. The document's list owns the
 * key, so a key enters it first and leaves it last.
 */
#include "plot/PlotDoc.h"

// Deleting and hiding what is selected, and the colour keys of traces: a curve is deleted
// by deleting its trace through the host, everything else through the data manager.
#include <algorithm>
#include <list>
#include <set>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxscene/drawing/IDrawing3DSink.h"
#include "mfc/wnd/CView.h"
#include "plot/CReportColorKey.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotDisplayDataManager.h"

namespace {

// The host deletes the traces of the curves among the drawings; false when there is no curve
// among them, so that the drawings' own sources are deleted instead.
bool DeleteTraces(const std::list<const IPlotDrawing*>& drawings, PlotDisplayDataManager& dataMgr,
                  IPlotOwner* owner) {
  std::set<long> sourceIDs;
  bool anyCurve = false;
  for (const IPlotDrawing* drawing : drawings) {
    const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing);
    if (!curve) continue;
    anyCurve = true;
    // A curve without a source adds no ID but has already counted as a curve, so the caller does
    // not fall back to deleting sources.
    if (const ICurveDataSource* source = curve->GetCurveDataSource())
      sourceIDs.insert(source->GetID());
  }
  if (!anyCurve) return false;
  if (!owner) {
    KX_FAIL("curves are deleted by their owner, and the plot has none");
    return true;
  }
  // Curves of one trace merge here: three selected curves of the same trace give three source IDs
  // but a single trace ID.
  std::set<long> traceIDs;
  dataMgr.GetTraceIDsFromCurveDataSourceIDs(traceIDs, sourceIDs);
  if (traceIDs.empty()) {
    KX_FAIL("the selected curves belong to no trace of the owner");
    return true;
  }
  owner->DeleteTraces(traceIDs);
  return true;
}

}  // namespace

void PlotDoc::DeleteSelection() {
  std::list<const IPlotDrawing*> deletable;
  for (const IPlotDrawing* drawing : m_selectionOrder)
    if (drawing->CanDelete()) deletable.push_back(drawing);
  // The drawings leave the selection before their data is deleted, so it keeps no pointers to
  // them; the separate list still carries them through the steps below.
  RemoveFromSelection(deletable);
  if (DeleteTraces(deletable, *m_pDataMgr, m_pIPlotOwner)) return;
  std::vector<long> sourceIDs;
  for (const IPlotDrawing* drawing : deletable)
    if (const IPlotDataSource* source = drawing->GetDataSource())
      sourceIDs.push_back(source->GetID());
  if (!sourceIDs.empty()) m_pDataMgr->DeleteDataSources(sourceIDs);
}

bool PlotDoc::IsAnythingHideableSelected() {
  return std::any_of(m_selectionOrder.begin(), m_selectionOrder.end(),
                     [](const IPlotDrawing* drawing) { return drawing->IsHideable(); });
}

// --- Colour keys of traces

bool PlotDoc::AddColorKeyToPlotDoc(IColorKey* key) {
  // A null key fails the cast too and is refused like a key of another kind.
  auto* rptClrkey = dynamic_cast<CReportColorKey*>(key);
  if (!KX_ASSERT(rptClrkey && "the document keeps only the colour keys of traces")) return false;
  std::vector<IColorKey*> keys;
  GetAllColorKeys(keys);
  for (IColorKey* kept : keys) {
    const auto* traceKey = dynamic_cast<const CReportColorKey*>(kept);
    // A trace has one key at most. The refusal comes before the list takes ownership, so on false
    // the key still belongs to the caller.
    if (traceKey && traceKey->GetTraceID() == rptClrkey->GetTraceID()) return false;
  }
  m_traceColorKeys.emplace_back(rptClrkey);
  Basic3DDoc::AddColorKey(rptClrkey);
  for (CView* view : GetViews()) {
    if (auto* sink = dynamic_cast<IDrawing3DSink*>(view)) {
      bool bStatus = sink->AddColorKey(rptClrkey);
      KX_ASSERT(bStatus);
    }
  }
  return true;
}

bool PlotDoc::RemoveColorKeyForCurveDrawing(ICurveDrawing& curve) {
  long traceID = 0;
  long curveID = 0;
  const ICurveDataSource* source = curve.GetCurveDataSource();
  const bool known = source && m_pDataMgr->GetTraceAndCurveIDFromCurveDataSourceID(traceID, curveID,
                                                                                   source->GetID());
  // With no source, or no trace known for it, the predicate matches nothing, so the initial
  // traceID of 0 is not mistaken for a found trace.
  auto kept = std::find_if(m_traceColorKeys.begin(), m_traceColorKeys.end(),
                           [&](const auto& key) { return known && key->GetTraceID() == traceID; });
  if (kept == m_traceColorKeys.end()) {
    return KX_FAIL("the curve's trace has no colour key to remove");
  }
  // Other curve drawings still share this key, so it stays everywhere and false is returned.
  if ((*kept)->HasOtherCurveDrawings(curve)) return false;
  Basic3DDoc::RemoveColorKey(kept->get());
  for (CView* view : GetViews()) {
    if (auto* sink = dynamic_cast<IDrawing3DSink*>(view)) {
      bool bStatus = sink->RemoveColorKey(kept->get());
      KX_ASSERT(bStatus);
    }
  }
  // Erasing destroys the key, so it has to follow the base document and the views, which were
  // given the raw pointer.
  m_traceColorKeys.erase(kept);
  return true;
}
