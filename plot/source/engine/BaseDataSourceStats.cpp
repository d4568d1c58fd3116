/*
 * Sorts the data sources of a plot by kind and answers questions about them. Each CollectStats
 * overload empties the object and then has each source accept it as a visitor; the Visit callbacks
 * file a pointer in the slot or list for that kind. The queries read what was filed, in the order
 * it was collected. The pointers are not owned, so an answer holds only while the sources live and
 * until the next collection.
 */
#include "plot/BaseDataSourceStats.h"

#include "datamodel/ILegendDataSource.h"
#include "datamodel/INoteDataSource.h"
#include "datamodel/IPlotHeaderDataSource.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/ICurveDataSource.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IMarkerLegendDataSource.h"

// Clear ends in OnClear, and a call made during construction resolves to this class's own version.
// A derived class therefore has to initialise its own fields itself.
BaseDataSourceStats::BaseDataSourceStats() { Clear(); }

BaseDataSourceStats::~BaseDataSourceStats() = default;

// Replaces the content of the caller's list, unlike the vector getters further down, which append
// to it.
int BaseDataSourceStats::GetMarkerSources(std::list<IMarkerDataSource*>& sources) const {
  sources = m_markerSources;
  return static_cast<int>(sources.size());
}

int BaseDataSourceStats::GetDeltaMarkerSources(std::list<IDeltaMarkerDataSource*>& sources) const {
  sources = m_deltaMarkerSources;
  return static_cast<int>(sources.size());
}

// The match is by IsSame rather than by address, so a marker that was never collected can still
// find its counterpart. The first match in collection order is returned, or null.
IMarkerDataSource* BaseDataSourceStats::FindEqualMarkerSource(
    const IMarkerDataSource* marker) const {
  for (IMarkerDataSource* source : m_markerSources)
    if (source->IsSame(marker)) return source;
  return nullptr;
}

IDeltaMarkerDataSource* BaseDataSourceStats::FindEqualDeltaMarkerSource(
    const IDeltaMarkerDataSource* deltaMarker) const {
  for (IDeltaMarkerDataSource* source : m_deltaMarkerSources)
    if (source->IsSame(deltaMarker)) return source;
  return nullptr;
}

IMarkerDataSource* BaseDataSourceStats::FindMarkerSourceByID(long id) const {
  for (IMarkerDataSource* source : m_markerSources)
    if (source->GetID() == id) return source;
  return nullptr;
}

void BaseDataSourceStats::VisitTraceCharacteristics(ITraceCharacteristicsDataSource&) {}

void BaseDataSourceStats::VisitStage(IStageDataSource&) {}

// A plot has one source of each of these kinds; a second one is a fault of the caller's
// collection, and the later source wins.
void BaseDataSourceStats::VisitHeader(IPlotHeaderDataSource& source) {
  KX_ASSERT(m_pHeaderDS == 0);
  m_pHeaderDS = &source;
}

void BaseDataSourceStats::VisitMarkerLegend(IMarkerLegendDataSource& source) {
  // The two kinds of legend have separate slots, so a plot can hold one of each without tripping
  // the asserts.
  if (source.IsDeltaMarkerLegend()) {
    KX_ASSERT(m_pDeltaMarkerLegendDS == 0);
    m_pDeltaMarkerLegendDS = &source;
  } else {
    KX_ASSERT(m_pMarkerLegendDS == 0);
    m_pMarkerLegendDS = &source;
  }
}

void BaseDataSourceStats::VisitDeltaMarker(IDeltaMarkerDataSource& source) {
  m_deltaMarkerSources.push_back(&source);
}

void BaseDataSourceStats::VisitMarker(IMarkerDataSource& source) {
  m_markerSources.push_back(&source);
}

void BaseDataSourceStats::VisitLegend(ILegendDataSource& source) {
  KX_ASSERT(m_pLegendDS == 0);
  m_pLegendDS = &source;
}

void BaseDataSourceStats::VisitCurve(ICurveDataSource& source) {
  m_curveSources.push_back(&source);
}

void BaseDataSourceStats::VisitNote(INoteDataSource& source) { m_noteSources.push_back(&source); }

void BaseDataSourceStats::Clear() {
  m_pLegendDS = nullptr;
  m_pHeaderDS = nullptr;
  m_pMarkerLegendDS = nullptr;
  m_pDeltaMarkerLegendDS = nullptr;
  m_noteSources.clear();
  m_curveSources.clear();
  m_markerSources.clear();
  m_deltaMarkerSources.clear();
  // Called last, so a derived class that extends the reset finds the base slots and lists already
  // empty.
  OnClear();
}

void BaseDataSourceStats::CollectStats(const std::list<IPlotDataSource*>& sources) {
  Clear();
  for (IPlotDataSource* source : sources) source->Accept(*this);
}

// Visiting changes nothing in a source: the statistics only file pointers to it.
void BaseDataSourceStats::CollectStats(const std::list<const IPlotDataSource*>& sources) {
  Clear();
  for (const IPlotDataSource* source : sources) const_cast<IPlotDataSource*>(source)->Accept(*this);
}

// The keys are not used as ids. They matter only through the map's order, which decides the first
// hit in the lookups.
void BaseDataSourceStats::CollectStats(const std::map<long, IPlotDataSource*>& sources) {
  Clear();
  for (const auto& [id, source] : sources) source->Accept(*this);
}

// Case is ignored, and of several markers with the same name the first collected one is returned.
long BaseDataSourceStats::GetMarkerSourceIDByName(const AString& name) const {
  for (const IMarkerDataSource* source : m_markerSources)
    if (source->GetName().EqualsNoCase(name)) return source->GetID();
  return id::invalidID;
}

// An unknown id gives an empty string, which looks the same as a marker without a name.
AString BaseDataSourceStats::GetMarkerSourceName(long id) const {
  const IMarkerDataSource* source = FindMarkerSourceByID(id);
  return source ? source->GetName() : AString();
}

// Appends and returns the size of the whole vector. With 2 entries already there, 3 markers, 1
// note and a marker legend, the result is 7, not 5.
int BaseDataSourceStats::GetAnnotationSources(std::vector<IPlotDataSource*>& sources) const {
  sources.insert(sources.end(), m_markerSources.begin(), m_markerSources.end());
  sources.insert(sources.end(), m_deltaMarkerSources.begin(), m_deltaMarkerSources.end());
  sources.insert(sources.end(), m_noteSources.begin(), m_noteSources.end());
  if (m_pMarkerLegendDS) sources.push_back(m_pMarkerLegendDS);
  if (m_pDeltaMarkerLegendDS) sources.push_back(m_pDeltaMarkerLegendDS);
  return static_cast<int>(sources.size());
}

// Appends too, and keeps duplicate names, so on an initially empty vector the positions match
// those of GetMarkerSources.
int BaseDataSourceStats::GetMarkerNames(std::vector<AString>& names) const {
  for (const IMarkerDataSource* source : m_markerSources) names.push_back(source->GetName());
  return static_cast<int>(names.size());
}

int BaseDataSourceStats::GetMarkerAndDeltaMarkerSources(
    std::vector<IBaseMarkerDataSource*>& sources) const {
  sources.insert(sources.end(), m_markerSources.begin(), m_markerSources.end());
  sources.insert(sources.end(), m_deltaMarkerSources.begin(), m_deltaMarkerSources.end());
  return static_cast<int>(sources.size());
}
