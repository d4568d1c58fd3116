/*
 * Finds the markers that must be hidden or shown together with a set of changed curves. The view's
 * drawings are sorted by kind and turned into lookup maps: markers are matched to curves by source
 * id and curve definition, and each delta marker pairs two markers by id. GetAffectedMarkers walks
 * from the changed curves through these maps. The hide and show calls differ only in the filter
 * they pass to it.
 */
#include "engine/CurveVisibilityHelper.h"

#include <utility>

#include "engine/BasicDrawingStats.h"
#include "engine/CurveVisibilityFilter.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/ICurveManager.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"

namespace CurveVisibilityHelper {

namespace {

struct SortedDrawings {
  std::list<const IPlotDrawing*> curves;
  std::list<const IPlotDrawing*> markers;
  std::list<const IPlotDrawing*> deltaMarkers;
};

// The curves are copied one at a time because the stats hold them as ICurveDrawing pointers, while
// the maps are keyed by IPlotDrawing pointers.
SortedDrawings SortByKind(const DrawingList& drawings) {
  BasicDrawingStats stats;
  stats.CollectStats({drawings.begin(), drawings.end()});
  SortedDrawings out;
  for (const ICurveDrawing* curve : stats.m_curves) out.curves.push_back(curve);
  out.markers = stats.m_markers;
  out.deltaMarkers = stats.m_deltaMarkers;
  return out;
}

// Null when the drawing's data source is of another kind; the drawing itself must not be null.
const IMarkerDataSource* MarkerSource(const IPlotDrawing* marker) {
  return dynamic_cast<const IMarkerDataSource*>(marker->GetDataSource());
}

}  // namespace

void BuildMarkerMaps(CurveMarkerMap* curveMarkers, MarkerCurveMap* markerCurves,
                     MarkerPartnerMap* partners, const ICurveManager& curveManager,
                     const DrawingList& allDrawings) {
  // Cleared here because the two builders return early, without clearing, when one of their lists
  // is empty; stale entries would otherwise survive.
  if (curveMarkers) curveMarkers->clear();
  if (markerCurves) markerCurves->clear();
  if (partners) partners->clear();
  if (!curveMarkers && !markerCurves && !partners) return;
  const SortedDrawings sorted = SortByKind(allDrawings);
  if (partners) BuildMarkerPartnerMap(*partners, sorted.markers, sorted.deltaMarkers);
  if (curveMarkers || markerCurves)
    BuildMarkerCurveMaps(curveMarkers, markerCurves, curveManager, sorted.curves, sorted.markers);
}

void BuildMarkerPartnerMap(MarkerPartnerMap& partners,
                           const std::list<const IPlotDrawing*>& markers,
                           const std::list<const IPlotDrawing*>& deltaMarkers) {
  if (markers.empty() || deltaMarkers.empty()) return;
  partners.clear();
  std::map<long, const IPlotDrawing*> byID;
  for (const IPlotDrawing* marker : markers) {
    // If two markers share an ID, emplace keeps the first.
    if (const IMarkerDataSource* source = MarkerSource(marker))
      byID.emplace(source->GetID(), marker);
  }
  for (const IPlotDrawing* delta : deltaMarkers) {
    const auto* source = dynamic_cast<const IDeltaMarkerDataSource*>(delta->GetDataSource());
    if (!source) continue;
    long dsId1 = id::invalidID;
    long dsId2 = id::invalidID;
    source->GetMarkerIDs(dsId1, dsId2);
    KX_ASSERT(dsId1 != id::invalidID);
    KX_ASSERT(dsId2 != id::invalidID);
    const auto first = byID.find(dsId1);
    const auto second = byID.find(dsId2);
    if (first == byID.end() || second == byID.end()) {
      KX_ASSERT(!ACHAR("Internal marker inconsistency!!!"));
      continue;
    }
    // Stored both ways so that either end finds the other: a delta marker over IDs 7 and 9 maps 7
    // to 9 and 9 to 7. A marker that already has a partner keeps it.
    partners.emplace(first->second, second->second);
    partners.emplace(second->second, first->second);
  }
}

void BuildMarkerCurveMaps(CurveMarkerMap* curveMarkers, MarkerCurveMap* markerCurves,
                          const ICurveManager& curveManager,
                          const std::list<const IPlotDrawing*>& curves,
                          const std::list<const IPlotDrawing*>& markers) {
  if (!curveMarkers && !markerCurves) return;
  if (markers.empty() || curves.empty()) return;
  if (curveMarkers) curveMarkers->clear();
  if (markerCurves) markerCurves->clear();
  // (curve source id, curve definition) to the curve drawing that shows it.
  std::map<std::pair<long, long>, const IPlotDrawing*> byCurve;
  for (const IPlotDrawing* drawing : curves) {
    const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing);
    const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
    if (!source) continue;
    // If two drawings show the same curve, the first in the list gets the markers.
    byCurve.emplace(
        std::make_pair(source->GetID(), curveManager.CheckCurve(drawing->GetDrawingID())), drawing);
  }
  for (const IPlotDrawing* pMarkerDrawing : markers) {
    const IMarkerDataSource* source = MarkerSource(pMarkerDrawing);
    if (!source || !source->IsAttachedToDrawing()) continue;
    const auto found = byCurve.find(
        std::make_pair(source->GetCurveID(), static_cast<long>(source->GetCurveDefinition())));
    if (found == byCurve.end()) continue;
    if (markerCurves) {
      MarkerCurveMap* pMarkerCurveMap = markerCurves;
      if (KX_ASSERT(pMarkerCurveMap->find(pMarkerDrawing) == pMarkerCurveMap->end()))
        pMarkerCurveMap->emplace(pMarkerDrawing, found->second);
    }
    if (curveMarkers) (*curveMarkers)[found->second].push_back(pMarkerDrawing);
  }
}

// Say curve A carries m1 and m2, and m1 is paired with m3 on curve B. A change of A then gives m1,
// m2 and m3 without a filter. With a filter that accepts only A, m3's curve is refused, so m1 and
// m3 both stay out and only m2 is returned.
DrawingList GetAffectedMarkers(const ICurveManager& curveManager, const DrawingList& changed,
                               const DrawingList& allDrawings, const IDeltaMarkerFilter* filter) {
  const SortedDrawings changedSorted = SortByKind(changed);
  if (changedSorted.curves.empty()) return {};
  CurveMarkerMap curveMarkers;
  MarkerCurveMap markerCurves;
  MarkerPartnerMap partners;
  BuildMarkerMaps(&curveMarkers, &markerCurves, &partners, curveManager, allDrawings);
  if (markerCurves.empty()) return {};

  // A set, because a pair with both ends on changed curves is met once from each end.
  std::set<const IPlotDrawing*> collected;
  for (const IPlotDrawing* curve : changedSorted.curves) {
    const auto markers = curveMarkers.find(curve);
    if (markers == curveMarkers.end()) continue;
    for (const IPlotDrawing* marker : markers->second) {
      const auto partner = partners.find(marker);
      // A marker without a partner goes with its curve; the filter is not asked.
      if (partner == partners.end()) {
        collected.insert(marker);
        continue;
      }
      if (filter) {
        const auto markerCurve = markerCurves.find(marker);
        const auto partnerCurve = markerCurves.find(partner->second);
        // The partner may be attached to no curve. The filter then has nothing to judge, so the
        // pair is left out.
        if (markerCurve == markerCurves.end() || partnerCurve == markerCurves.end()) {
          KX_ASSERT(!ACHAR("All markers are expected to be associated with curve drawings"));
          continue;
        }
        if (!filter->Accept(marker, markerCurve->second) ||
            !filter->Accept(partner->second, partnerCurve->second))
          continue;
      }
      collected.insert(marker);
      collected.insert(partner->second);
    }
  }
  // Hand the drawings back as the caller gave them.
  DrawingList out;
  for (IPlotDrawing* drawing : allDrawings) {
    // erase both tests and removes, so a drawing listed twice is still returned once. Walking
    // allDrawings also recovers the non-const pointers.
    if (collected.erase(drawing)) out.push_back(drawing);
  }
  return out;
}

DrawingList GetMarkersToHide(const ICurveManager& curveManager, const DrawingList& changed,
                             const DrawingList& allDrawings) {
  return GetAffectedMarkers(curveManager, changed, allDrawings, nullptr);
}

DrawingList GetMarkersToShow(const ICurveManager& curveManager, const DrawingList& changed,
                             const DrawingList& allDrawings,
                             const std::set<const IPlotDrawing*>& visible) {
  // The changed curves are added because `visible` need not contain them yet. This local set must
  // live until GetAffectedMarkers returns, since the filter keeps only a reference to it.
  std::set<const IPlotDrawing*> shown = visible;
  shown.insert(changed.begin(), changed.end());
  const CurveVisibilityFilter filter(shown);
  return GetAffectedMarkers(curveManager, changed, allDrawings, &filter);
}

}  // namespace CurveVisibilityHelper
