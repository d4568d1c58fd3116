/*
 * Collects the x-marker sources and the scroller source as they are visited, and answers lookups
 * on them. Visits append to the list, so the name and id searches walk it in visiting order and
 * the first match wins. OnClear drops what was gathered, and the pointers held here are never
 * deleted.
 */
#include "cartesian/CCartesianDataSourceStats.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/CartesianXMarkerDataSource.h"

CCartesianDataSourceStats::CCartesianDataSourceStats() = default;

CCartesianDataSourceStats::~CCartesianDataSourceStats() = default;

void CCartesianDataSourceStats::GetXMarkerDataSources(XMarkerList& sources) const {
  if (&sources == &m_xMarkerSources) return;
  sources = m_xMarkerSources;
}

long CCartesianDataSourceStats::GetXMarkerIDByName(const AString& name) const {
  for (const CartesianXMarkerDataSource* source : m_xMarkerSources)
    if (source->GetName().CompareNoCase(name) == 0) return source->GetID();
  return id::invalidID;
}

AString CCartesianDataSourceStats::GetXMarkerNameByID(long id) const {
  for (const CartesianXMarkerDataSource* source : m_xMarkerSources)
    if (source->GetID() == id) return source->GetName();
  return AString();
}

// Resetting the scroller matters as much as emptying the list: the next collection would otherwise
// trip the assertion in VisitHorizScroller.
void CCartesianDataSourceStats::OnClear() {
  m_xMarkerSources.clear();
  m_pHScrollerDS = nullptr;
}

void CCartesianDataSourceStats::VisitOther(IPlotDataSource& source) {
  BaseCartesianDataSourceVisitor::VisitOther(source);
}

// A plot has one scroller; a second one is a fault of the collection, and the later one wins.
void CCartesianDataSourceStats::VisitHorizScroller(BaseCartesianPlotDataSource& source) {
  KX_ASSERT(m_pHScrollerDS == 0);
  m_pHScrollerDS = &source;
}

void CCartesianDataSourceStats::VisitXMarker(BaseCartesianPlotDataSource& source) {
  auto* xMarker = dynamic_cast<CartesianXMarkerDataSource*>(&source);
  // A source of another class is reported and left out, so the list holds no null pointers.
  if (!KX_ASSERT(xMarker && "only x-marker sources take the x-marker visit")) return;
  m_xMarkerSources.push_back(xMarker);
}
