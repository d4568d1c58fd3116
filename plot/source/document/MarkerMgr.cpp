/*
 * Keeps the two marker tables of a plot in step with its markers, and passes marker queries and
 * scripted commands on. Queries keep no result between calls: each builds a PlotSourceStats over
 * the data manager and asks it afresh, while a command goes through a CPlotCmdExecManager that
 * lives for that one call. The state held here is the two table sources, made when a
 * synchronisation finds markers of their sort and dropped when it finds none, and the translated
 * markers waiting to be placed.
 */
#include "plot/MarkerMgr.h"

#include <algorithm>

#include "datamodel/CMarkerLegendDataSource.h"
#include "datamodel/PlotItemNames.h"
#include "document/CPlotCmdExecManager.h"
#include "document/PlotBlockIOUtil.h"
#include "document/PlotSourceStats.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/id/Ids.h"
#include "plot/BaseDataSourceStats.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotVelmarCommandInfo.h"
#include "plot/PlotDisplayDataManager.h"

namespace {

// The two tables' stock names (plot item names 3 and 4).
constexpr int kMarkerLegendItem = 3;
constexpr int kDeltaMarkerLegendItem = 4;

}  // namespace

MarkerMgr::MarkerMgr(PlotDisplayDataManager& dataMgr) : m_dataMgr(dataMgr) {}

// Deletes whatever is still in the translated list, so a marker that has been placed in the plot
// must have left this list, or the plot would keep a dangling pointer.
MarkerMgr::~MarkerMgr() {
  for (IPlotDataSource* source : m_translatedMarkers) delete source;
}

// --- Scripted commands

VelmarCommandError MarkerMgr::AddMarker(AString& error, const AString& name,
                                        const AString& position, const AString& value) {
  return CPlotCmdExecManager(m_dataMgr).AddMarker(error, name, position, value);
}

VelmarCommandError MarkerMgr::AddDeltaMarker(AString& error, const AString& name1,
                                             const AString& position1, const AString& value1,
                                             const AString& name2, const AString& position2,
                                             const AString& value2) {
  return CPlotCmdExecManager(m_dataMgr).AddDeltaMarker(error, name1, position1, value1, name2,
                                                       position2, value2);
}

VelmarCommandError MarkerMgr::EditMarker(AString& error, const AString& name,
                                         const AString& position, const AString& value) {
  return CPlotCmdExecManager(m_dataMgr).EditMarker(error, name, position, value);
}

VelmarCommandError MarkerMgr::ClearAllMarkers(AString& error) {
  return CPlotCmdExecManager(m_dataMgr).ClearAllMarkers(error);
}

// --- Queries

IMarkerLegendDataSource* MarkerMgr::GetMarkerLegend() const { return m_pMarkerLegend.get(); }

IMarkerLegendDataSource* MarkerMgr::GetDeltaMarkerLegend() const {
  return m_pDeltaMarkerLegend.get();
}

AString MarkerMgr::GetMarkerNameByID(long id) const {
  return PlotSourceStats<BaseDataSourceStats>(m_dataMgr).GetMarkerSourceName(id);
}

IMarkerDataSource* MarkerMgr::GetMarkerDataSourceByID(long id) const {
  return PlotSourceStats<BaseDataSourceStats>(m_dataMgr).FindMarkerSourceByID(id);
}

long MarkerMgr::GetMarkerIDByName(const AString& name) const {
  return PlotSourceStats<BaseDataSourceStats>(m_dataMgr).GetMarkerSourceIDByName(name);
}

int MarkerMgr::GetMarkers(std::vector<AString>& names) const {
  return PlotSourceStats<BaseDataSourceStats>(m_dataMgr).GetMarkerNames(names);
}

// The caller's list is emptied first, so earlier contents do not survive. A marker not attached to
// a drawing is left out even if its curve ID matches. With attached markers 5 and 9 on the curve
// and 7 on another, ids becomes {5, 9} and 2 is returned.
int MarkerMgr::GetMarkersOnCurve(std::vector<long>& ids, long curveID) const {
  PlotSourceStats<BaseDataSourceStats> stats(m_dataMgr);
  ids.clear();
  for (const IMarkerDataSource* marker : stats.GetMarkerSourceList()) {
    if (marker->IsAttachedToDrawing() && marker->GetCurveID() == curveID)
      ids.push_back(marker->GetID());
  }
  return static_cast<int>(ids.size());
}

IMarkerDataSource* MarkerMgr::DoesMarkerAlreadyExist(const IMarkerDataSource& marker) const {
  return PlotSourceStats<BaseDataSourceStats>(m_dataMgr).FindEqualMarkerSource(&marker);
}

IDeltaMarkerDataSource* MarkerMgr::DoesDeltaMarkerAlreadyExist(
    const IDeltaMarkerDataSource& delta) const {
  return PlotSourceStats<BaseDataSourceStats>(m_dataMgr).FindEqualDeltaMarkerSource(&delta);
}

// --- Edits and synchronisation

bool MarkerMgr::OnDeleteAllMarkers(VelmarCommand* command) {
  // The IDs of both sorts are gathered before anything is deleted, so the deletion cannot change a
  // list while it is walked. One call then takes them all, and it is made even when there are
  // none.
  PlotSourceStats<BaseDataSourceStats> stats(m_dataMgr);
  std::vector<long> ids;
  for (const IMarkerDataSource* marker : stats.GetMarkerSourceList())
    ids.push_back(marker->GetID());
  for (const IDeltaMarkerDataSource* delta : stats.GetDeltaMarkerSourceList())
    ids.push_back(delta->GetID());
  return m_dataMgr.OnDeleteDataSource(ids, command);
}

// Brings the tables up to date with the markers the plot has now. Given a command record, a table
// is left alone when the record lists no created or deleted marker of its sort for this plot;
// given null, both tables are brought up to date regardless.
void MarkerMgr::SynchronizeMarkerLegend(IPlotVelmarCommandInfo* record) {
  PlotSourceStats<BaseDataSourceStats> stats(m_dataMgr);
  const long owner = m_dataMgr.GetOwnerID();

  // The work for one table, run once for point markers and once for delta markers. The two member
  // pointers choose the record's queries that decide whether this table is affected.
  auto half = [&](std::unique_ptr<CMarkerLegendDataSource>& legend, int kind, int item,
                  const std::list<long>& ids,
                  int (IPlotVelmarCommandInfo::*created)(std::vector<long>&, long) const,
                  int (IPlotVelmarCommandInfo::*deleted)(std::vector<long>&, long) const) {
    if (record) {
      // Only whether this list is empty matters; the table's contents come from ids, the markers
      // present now.
      std::vector<long> changed;
      (record->*created)(changed, owner);
      (record->*deleted)(changed, owner);
      if (changed.empty()) return;
    }
    if (!ids.empty()) {
      if (!legend) {
        // A table made again (an undo brought its markers back) takes its id, place and
        // settings back.
        m_dataMgr.TakeStockRemainsBack(GetPlotItemName(item));
        // The ID is asked for after the remains are taken back, so that the stock name can give
        // the table its former ID.
        legend = std::make_unique<CMarkerLegendDataSource>(
            m_dataMgr.GetIDForStockSource(GetPlotItemName(item)), kind);
      }
      // The whole list is set each time, not a difference, so a new table and an existing one take
      // the same path, including the kAddSource step.
      legend->SetMarkers(ids);
      m_dataMgr.DoSourceOp(*legend, PlotDisplayDataManager::kAddSource);
      m_dataMgr.RefreshOutput(legend.get());
    } else if (legend) {
      // The table that goes leaves nothing in the plot; an undo may bring it back.
      m_dataMgr.DoSourceOp(*legend, PlotDisplayDataManager::kTakeOutSource);
      // Destroyed only after the take-out, which still works on the live object.
      legend.reset();
    }
  };

  // Both lists are complete before either table is touched, so what the first call does to the
  // plot's sources cannot alter the list used by the second.
  std::list<long> markerIDs;
  for (const IMarkerDataSource* marker : stats.GetMarkerSourceList())
    markerIDs.push_back(marker->GetID());
  std::list<long> deltaIDs;
  for (const IDeltaMarkerDataSource* delta : stats.GetDeltaMarkerSourceList())
    deltaIDs.push_back(delta->GetID());
  // Kind, stock name, ID list and record queries in one call must all belong to the same sort of
  // marker.
  half(m_pMarkerLegend, 0, kMarkerLegendItem, markerIDs, &IPlotVelmarCommandInfo::GetCreatedMarkers,
       &IPlotVelmarCommandInfo::GetDeletedMarkers);
  half(m_pDeltaMarkerLegend, 1, kDeltaMarkerLegendItem, deltaIDs,
       &IPlotVelmarCommandInfo::GetCreatedDeltaMarkers,
       &IPlotVelmarCommandInfo::GetDeletedDeltaMarkers);
}

// The tables are settled first, with a null record so that neither is skipped, and then the
// markers themselves are refreshed.
void MarkerMgr::SynchronizeMarkersAndMarkerTables() {
  SynchronizeMarkerLegend(nullptr);
  PlotSourceStats<BaseDataSourceStats> stats(m_dataMgr);
  // Point and delta markers are copied into one separate list, so the refresh loop does not walk
  // the lists of the stats object.
  std::vector<IPlotDataSource*> sources;
  for (IMarkerDataSource* marker : stats.GetMarkerSourceList()) sources.push_back(marker);
  for (IDeltaMarkerDataSource* delta : stats.GetDeltaMarkerSourceList()) sources.push_back(delta);
  for (IPlotDataSource* source : sources) m_dataMgr.RefreshOutput(source);
}

// Refreshes the tables and markers in the given document alone, without going through the data
// manager; a table that does not exist is skipped.
void MarkerMgr::RefreshOutput(IPlotDoc& doc) {
  if (m_pMarkerLegend) doc.RefreshOutput(*m_pMarkerLegend, false);
  if (m_pDeltaMarkerLegend) doc.RefreshOutput(*m_pDeltaMarkerLegend, false);
  PlotSourceStats<BaseDataSourceStats> stats(m_dataMgr);
  for (IMarkerDataSource* marker : stats.GetMarkerSourceList()) doc.RefreshOutput(*marker, false);
  for (IDeltaMarkerDataSource* delta : stats.GetDeltaMarkerSourceList())
    doc.RefreshOutput(*delta, false);
}

// Each managed document in turn is given the same two lists, the waiting markers and the plot's
// sources. With no managed document nothing is placed and the markers go on waiting.
void MarkerMgr::SynchronizeTranslatedMarkers() {
  // The data manager's source list is where placed markers go.
  std::list<IPlotDataSource*>& sources = m_dataMgr.m_sourceList;
  const std::vector<IPlotDoc*> docs = m_dataMgr.GetManagedPlotDocs();
  for (IPlotDoc* doc : docs) PlaceTranslatedMarkers(*doc, m_translatedMarkers, sources);
}
