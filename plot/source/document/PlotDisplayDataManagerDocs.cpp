/*
 * Holds raw pointers to the documents in the order they registered and uses that list in two ways.
 * Refreshes, layout invalidation and curve deselection loop over the whole list, while questions
 * with a single answer, such as plot type, curve manager or coordinates, go to the front entry.
 * With an empty list the loops do nothing and those questions give null, a no-type value or
 * untouched outputs. Work on trace characteristics is forwarded to their own manager, and other
 * deletions go to the plot owner as a command.
 */
#include "plot/PlotDisplayDataManager.h"

// The documents a data manager serves: registering them, the fan-out of refreshes and layout
// invalidation, the questions answered by the first document, and deletions on request.
#include <algorithm>
#include <memory>

#include "datatable/CDataTableDisplayTypeManager.h"
#include "document/CDeleteDataSourceCmd.h"
#include "document/CPlotCmdTarget.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IMarkerLegendDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/ISelectionManager.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotDoc.h"
#include "plot/XMarkerMgr.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechars/GetAxisUnitsVisitorForTracePlotDisplayUnits.h"
#include "tracechars/TraceCharacteristicsCmdTarget.h"

// Registering the same document again returns at once, so its sources are not linked a second time
// and later fan-outs reach it once.
void PlotDisplayDataManager::StartManagingPlotDoc(IPlotDoc& doc) {
  if (std::find(m_managedDocs.begin(), m_managedDocs.end(), &doc) != m_managedDocs.end()) return;
  m_managedDocs.push_back(&doc);
  // The cast gives null for a document that is not a PlotDoc. The command target follows the
  // document registered last, whereas the single-answer questions stay with the first: after
  // registering A and then B, commands point at B and GetPlotTypeOfFirstDoc still asks A.
  m_pCmdTarget->SetPlotDoc(dynamic_cast<PlotDoc*>(&doc));
  // The trace characteristics go to every document (those already linked keep their drawing);
  // the plot's type, known from here, judges the functions a read file named.
  m_traceCharsMgr->DropFunctionsOfNoCatalogue();
  // Linking comes after the drop, so functions removed there are not handed to the document. Both
  // need the document to be in the list already, as GetPlotTypeOfFirstDoc finds no type in an
  // empty one.
  m_traceCharsMgr->LinkAllSources();
  DoSourceOp(&doc, kAddSource);
  // The marker tables are the marker manager's, made when a loaded plot's markers were first
  // synchronised, which may be before the document was registered (a plot with no curves is
  // synchronised no more until a command runs).
  for (const IPlotDataSource* table :
       {static_cast<const IPlotDataSource*>(m_markerMgr->GetMarkerLegend()),
        static_cast<const IPlotDataSource*>(m_markerMgr->GetDeltaMarkerLegend())})
    if (table) doc.LinkDataSource(*table);
}

// Removing the front document promotes the next one: with A and B registered, stopping A makes B
// the one that answers for the plot type, the coordinates and the selection to clear.
void PlotDisplayDataManager::StopManagerPlotDoc(IPlotDoc& doc) {
  auto it = std::find(m_managedDocs.begin(), m_managedDocs.end(), &doc);
  if (it == m_managedDocs.end()) {
    KX_FAIL("Only a managed document stops being managed");
    return;
  }
  // The document's drawings stay: it is going away or re-registers later.
  m_managedDocs.erase(it);
  // Menus built earlier must not reach a document that may be gone, even while others stay.
  m_pCmdTarget->SetPlotDoc(nullptr);
}

// Appends the two targets without giving up ownership, so the pointers are valid no longer than
// this manager keeps them.
void PlotDisplayDataManager::GetCmdTarget(std::vector<CCmdTarget*>& targets) const {
  targets.push_back(m_pCmdTarget.get());
  targets.push_back(m_pTraceCharsCmdTarget.get());
}

long PlotDisplayDataManager::GetPlotTypeOfFirstDoc() const {
  // An empty list and a first document without a display type manager both end in kPTNoPlotType,
  // so callers can't tell the two apart.
  const IDisplayTypeManager* manager =
      m_managedDocs.empty() ? nullptr : m_managedDocs.front()->GetDisplayTypeManager();
  return manager ? manager->GetPlotType() : static_cast<long>(kPTNoPlotType);
}

// Appends to what the vector already holds; a caller wanting only these documents passes an empty
// one.
void PlotDisplayDataManager::GetAllCurrentDocs(std::vector<const IPlotDoc*>& docs) const {
  docs.insert(docs.end(), m_managedDocs.begin(), m_managedDocs.end());
}

void PlotDisplayDataManager::GetAllCurrentViews(std::vector<IPlotWrapperV2*>& views) const {
  for (IPlotDoc* doc : m_managedDocs) views.push_back(doc->GetPlotWrapperForEdit());
}

void PlotDisplayDataManager::GetDataTableTraceComplexFormat(
    DataTableComplexFormats& record, const std::vector<long>& sourceIDs) const {
  for (IPlotDoc* doc : m_managedDocs) {
    // The first document showing a data table answers and the search ends there. The cast also
    // yields null when a document has no display type manager, so such a document is passed over.
    // If no table is found, the record is left as it came in.
    if (const auto* table =
            dynamic_cast<const CDataTableDisplayTypeManager*>(doc->GetDisplayTypeManager())) {
      table->GetDataTableTraceComplexFormat(record, sourceIDs);
      return;
    }
  }
}

IPlotWrapperV2* PlotDisplayDataManager::GetActiveView() const {
  for (IPlotDoc* doc : m_managedDocs) {
    // GetActiveView serves only as the test; what is returned is the document's editable wrapper.
    // With several active views, the earliest registered document wins.
    if (doc->GetActiveView(false)) return doc->GetPlotWrapperForEdit();
  }
  return nullptr;
}

void PlotDisplayDataManager::RefreshAllManagedDocs() const {
  for (IPlotDoc* doc : m_managedDocs) doc->RefreshAllViews(false, false);
}

void PlotDisplayDataManager::InvalidateLayoutInAllManagedDocs(bool repaint) const {
  for (IPlotDoc* doc : m_managedDocs) doc->InvalidateLayoutInAllViews(false, repaint);
}

void PlotDisplayDataManager::InvalidateLayoutInAllManagedDocs(
    const std::list<const IPlotDrawing*>& drawings, bool repaint) const {
  for (IPlotDoc* doc : m_managedDocs) doc->InvalidateLayoutInAllViews(drawings, false, repaint);
}

void PlotDisplayDataManager::DeselectAllCurves() const {
  for (IPlotDoc* doc : m_managedDocs) {
    ISelectionManager& selection = doc->GetSelectionManager();
    // Documents with no selected curve are skipped, which spares them a change notification. For
    // the others the curves are removed first, so OnSelectionChanged runs on the reduced
    // selection.
    if (!selection.IsAnyCurveSelected()) continue;
    selection.RemoveAllCurvesFromSelection();
    selection.OnSelectionChanged();
  }
}

bool PlotDisplayDataManager::OwnsPropWin() const {
  return std::any_of(m_managedDocs.begin(), m_managedDocs.end(),
                     [](const IPlotDoc* doc) { return doc->OwnsPropWin(); });
}

bool PlotDisplayDataManager::OwnsPropDlg() const {
  return std::any_of(m_managedDocs.begin(), m_managedDocs.end(),
                     [](const IPlotDoc* doc) { return doc->OwnsPropDlg(); });
}

int PlotDisplayDataManager::GetPropServersForAllCurvesOfTrace(
    std::vector<std::pair<IPropServer*, std::vector<PropTabInfo>>>&, const AString&) const {
  // The comma expression reports the failed assertion and still returns a count of 0; the output
  // vector is not touched.
  return KX_FAIL("the curves of a trace have no property servers of their own"), 0;
}

// Clears the selection list of the first document only, unlike DeselectAllCurves, which visits
// each document and removes just the curves.
void PlotDisplayDataManager::ClearSelection() const {
  if (!m_managedDocs.empty()) m_managedDocs.front()->GetSelectionManager().ClearSelectionList();
}

const ICurveManager* PlotDisplayDataManager::GetCurveManager() const {
  return m_managedDocs.empty() ? nullptr : m_managedDocs.front()->GetCurveManager();
}

const IPlotCoordinate* PlotDisplayDataManager::GetPlotCoordinate() const {
  return m_managedDocs.empty() ? nullptr : m_managedDocs.front()->GetPlotCoordinate();
}

IPropServer* PlotDisplayDataManager::GetPlotIPropServer(const AString& name) const {
  // Trace characteristics are asked first, so a name they know takes precedence over the same name
  // in the document and resolves even when no document is registered.
  if (IPropServer* server = m_traceCharsMgr->GetPropServerByQualifiedName(name)) return server;
  return m_managedDocs.empty() ? nullptr : m_managedDocs.front()->GetPlotIPropServer(name);
}

void PlotDisplayDataManager::DeleteDataSources(const std::vector<long>& given) {
  if (given.empty()) return;
  // Trace characteristics are deleted by their own manager, through its own command.
  if (m_traceCharsMgr->DeleteByIDs(given)) return;
  // The command needs the owner to execute it, so without one nothing is deleted. Trace
  // characteristics, handled above, don't depend on it.
  if (!m_plotOwner) return;
  // The marker manager edits the list it is given, so it works on a copy and the caller's ids stay
  // intact. The list can come back empty, in which case no command is issued.
  std::vector<long> ids = given;
  m_xMarkerMgr->KeepOneXMarker(ids);
  if (ids.empty()) return;
  m_plotOwner->ExecuteCommand(new CDeleteDataSourceCmd(ids, m_plotOwner, *this));
}

// This and the next three methods hand the script command on unchanged; both the returned code and
// the error text come from the characteristics manager.
VelmarCommandError PlotDisplayDataManager::AddTraceCharacteristics(AString& error,
                                                                   const AString& functionName,
                                                                   const ScriptArgInfo& args,
                                                                   const ScriptArgInfo& range) {
  return m_traceCharsMgr->AddTraceCharacteristics(error, functionName, args, range);
}

VelmarCommandError PlotDisplayDataManager::DeleteTraceCharacteristics(AString& error,
                                                                      const ScriptArgInfo& names) {
  return m_traceCharsMgr->DeleteTraceCharacteristics(error, names);
}

VelmarCommandError PlotDisplayDataManager::ClearAllTraceCharacteristics(AString& error) {
  return m_traceCharsMgr->ClearAllTraceCharacteristics(error);
}

VelmarCommandError PlotDisplayDataManager::AddAllEyeMeasurements(AString& error) {
  return m_traceCharsMgr->AddAllEyeMeasurements(error);
}

void PlotDisplayDataManager::RegenerateAllTraceCharacteristicsValues() {
  TraceCharacteristicsDataMgr& values = m_traceCharsMgr->GetDataMgrForEdit();
  std::vector<long> ids;
  m_traceCharsMgr->GetAllIDs(ids);
  // Each stored value is erased before the single regeneration, so no old result is carried over.
  // The legends are synchronised last, once the new values exist.
  for (long id : ids) values.EraseCharacteristic(id);
  values.RegenerateValues();
  for (IPlotDoc* doc : m_managedDocs) doc->SynchronizeLegend();
}

void PlotDisplayDataManager::CurvesLeftPlot(const std::vector<long>& curveSourceIDs) {
  m_traceCharsMgr->CurvesLeftPlot(curveSourceIDs);
}

void PlotDisplayDataManager::CurveDataChanged(long curveSourceID) {
  m_traceCharsMgr->CurveDataChanged(curveSourceID);
}

bool PlotDisplayDataManager::GetTraceCharacteristicValue(double& value, long characteristicID,
                                                         long curveSourceID) const {
  return m_traceCharsMgr->GetDataMgr().GetCharacteristicValue(value, characteristicID,
                                                              curveSourceID);
}

bool PlotDisplayDataManager::GetTraceCharacteristicValue(double& value, Units::FullUnitType& unit,
                                                         long characteristicID, long curveSourceID,
                                                         const IPlotDoc* shownOn) const {
  return m_traceCharsMgr->GetDataMgr().GetCharacteristicValue(value, unit, characteristicID,
                                                              curveSourceID, shownOn);
}

bool PlotDisplayDataManager::GetTraceCharacteristicValueInSI(double& si, Units::FullUnitType& unit,
                                                             long characteristicID,
                                                             long curveSourceID,
                                                             const IPlotDoc* shownOn) const {
  return m_traceCharsMgr->GetDataMgr().GetCharacteristicValueInSI(si, unit, characteristicID,
                                                                  curveSourceID, shownOn);
}

namespace {
// The units in which the first document shows the curve source; untouched without a document.
void GetDisplayUnitsOfCurveSource(const std::vector<IPlotDoc*>& docs, long sourceID,
                                  Units::FullUnitType& x, Units::FullUnitType& y) {
  IDisplayTypeManager* manager = docs.empty() ? nullptr : docs.front()->GetDisplayTypeManager();
  // Leaving here keeps the caller's units, so callers should set defaults beforehand.
  if (!manager) return;
  GetAxisUnitsVisitorForTracePlotDisplayUnits visitor(sourceID, docs.front());
  // The visitor gathers the units while the manager accepts it, so they can be read only
  // afterwards. Both outputs are then overwritten together.
  manager->Accept(visitor);
  x = visitor.GetXUnits();
  y = visitor.GetYUnits();
}
}  // namespace

void PlotDisplayDataManager::GetTraceXAxisUnitsAndYAxisUnits(Units::FullUnitType& x,
                                                             Units::FullUnitType& y,
                                                             long traceID) const {
  long sourceID = id::invalidID;
  // The loop doesn't stop at a match, so the trace's last visited curve supplies the units: if
  // trace 7 has entries with ids 20 and then 21, 21 is used. A trace with no entry leaves the
  // invalid id, and the outputs keep their values.
  for (const auto& [key, id] : m_curveSourceIDMap)
    if (key.traceID == traceID) sourceID = id;
  if (sourceID != id::invalidID) GetDisplayUnitsOfCurveSource(m_managedDocs, sourceID, x, y);
}

void PlotDisplayDataManager::GetTraceXAxisUnitsAndYAxisUnits(Units::FullUnitType& x,
                                                             Units::FullUnitType& y, long traceID,
                                                             long curveID) const {
  // Asking must not issue an id: an unknown curve leaves the outputs as they are.
  const auto it = m_curveSourceIDMap.find(SCurveID{traceID, curveID, id::invalidID});
  // Here the curve is named as well as the trace, so at most one entry matches and the result
  // doesn't depend on the order of the map.
  if (it != m_curveSourceIDMap.end()) GetDisplayUnitsOfCurveSource(m_managedDocs, it->second, x, y);
}
