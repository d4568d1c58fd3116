#pragma once
// The plot's data model: the explicit data sources (markers, notes, x-markers, legends, marker
// tables) in one ordered list, the stock header source, the ID server and the maps that turn
// host keys into stable ids, the attribute manager and the document attribute server, the
// trace characteristics and, for some owners, the enum display schemes. It is also the plot's
// unique-name server. One manager may serve several documents; each document registers itself
// once its display-type manager exists and deregisters when it is destroyed.
#include <climits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "kxcore/command/VelmarCommandError.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/io/CStreamio_block_object.h"
#include "kxcore/names/VelmarNameServer.h"
#include "kxcore/records/YAxis.h"
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/ECartesianAxisScale.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"
#include "plot/SCurveID.h"
#include "plot/TraceType.h"
#include "plot/XMarkerMgr.h"

class BasePlotView;
class CCmdTarget;
class CPlotCmdTarget;
class TraceCharacteristicsCmdTarget;
class CPlotVelmarCommandInfo;
struct DataTableComplexFormats;
class EnumDisplaySchemeManager;
class ICurveManager;
class IIDServer;
class IPlotCoordinate;
class IPlotDrawing;
class IPlotWrapperV2;
class IPropServer;
class IVelmarCommand;
class LongFileName;
class MUndoableObject;
class NotesMgr;
class VelmarCommand;
struct PropTabInfo;
namespace rep {
class IReportDefinitionCmdInfo;
}
class IPlotVelmarCommandInfo;
class IPlotDataSource;
class IPlotDefaults;
class IPlotDoc;
class IPlotAttributeSetterForTranslation;
class IPlotOwner;
class IPlotTracePasteContext;
class ITracePasteContext;
class PlotAttributeManager;
class PlotAttributeServer;
class SavedOwnerCandidates;
class PlotDataDumpBuilder;
class PlotHeaderDataSource;
struct SavedSourceID;
class PlotInfoDataDump;
class ScriptArgInfo;
class TraceCharacteristicsMgr;
class VelmarIDServer;

class PLOT_API PlotDisplayDataManager : public IPlotDisplayDataManager,
                                        public VelmarNameServer,
                                        public io::CStreamio_block_object {
 public:
  // Ids are saved as 64-bit numbers but live in an int wherever the host passes them on.
  static constexpr long kLastID = INT_MAX;
  // A saved next id leaves room for the ids a plot hands out after loading, all within an int.
  static constexpr long kLastSavedNextID = kLastID - (1L << 20);
  // Whether a read id lies in the range ids are handed out from.
  static bool InIDRange(long id);

  // The owner and the host's plot defaults may be null.
  PlotDisplayDataManager(IPlotOwner* owner, const IPlotDefaults* defaults);
  // Unlinks every source from the managed documents and deletes what the manager owns,
  // including the explicit sources still in its list.
  ~PlotDisplayDataManager() override;
  PlotDisplayDataManager(const PlotDisplayDataManager&) = delete;
  PlotDisplayDataManager& operator=(const PlotDisplayDataManager&) = delete;

  // --- Owner and defaults
  IPlotOwner* GetIPlotOwner() const override { return m_plotOwner; }
  // Only once, and never null (both are internal checks).
  void SetIPlotOwner(IPlotOwner* owner);
  long GetOwnerID() const override;
  const IPlotDefaults* GetPlotDefaults() const { return m_pPlotDefaults; }
  // Edits the document defaults (not the explicit attributes) from the host's defaults.
  void InitializePlotDefaults(const IPlotDefaults* defaults);

  // --- Managed documents: synchronisation, refresh and undo reach each of them. A newly
  // managed document gets every source linked; registering it twice changes nothing; stopping
  // leaves its drawings in place (an unknown document is an internal check).
  void StartManagingPlotDoc(IPlotDoc& doc);
  void StopManagerPlotDoc(IPlotDoc& doc);
  // Appends the command targets the plot hands to the host with its menus: first the plot's
  // own target, bound to the most recently managed document (none after it stopped being
  // managed).
  void GetCmdTarget(std::vector<CCmdTarget*>& targets) const override;
  const std::vector<IPlotDoc*>& GetManagedPlotDocs() const override { return m_managedDocs; }
  VelmarNameServer& GetNameServer() override { return *this; }
  void GetAllCurrentDocs(std::vector<const IPlotDoc*>& docs) const;
  void GetAllCurrentViews(std::vector<IPlotWrapperV2*>& views) const;
  // The wrapper of the first document with an active view, or null.
  IPlotWrapperV2* GetActiveView() const;
  // The complex formats of a data table's primary sweep and of the listed curve sources, from
  // the first document that shows a data table; nothing without one.
  void GetDataTableTraceComplexFormat(DataTableComplexFormats& record,
                                      const std::vector<long>& sourceIDs) const;
  // Fan-out to every managed document, in the order they were registered.
  void RefreshAllManagedDocs() const;
  void InvalidateLayoutInAllManagedDocs(bool repaint) const;
  void InvalidateLayoutInAllManagedDocs(const std::list<const IPlotDrawing*>& drawings,
                                        bool repaint) const;
  void DeselectAllCurves() const;
  bool OwnsPropWin() const;
  bool OwnsPropDlg() const;
  // Not supported: reported, 0, the list untouched.
  int GetPropServersForAllCurvesOfTrace(
      std::vector<std::pair<IPropServer*, std::vector<PropTabInfo>>>& servers,
      const AString& traceName) const;
  // Asked of the first managed document; nothing, null or 0 while none is managed.
  void ClearSelection() const;
  const ICurveManager* GetCurveManager() const;
  const IPlotCoordinate* GetPlotCoordinate() const;
  IPropServer* GetPlotIPropServer(const AString& name) const;

  // --- Members handed out
  const PlotAttributeServer* GetDocAttrServer() const { return m_pDocAttrServer.get(); }
  PlotAttributeServer* GetDocAttrServer() { return m_pDocAttrServer.get(); }
  const PlotAttributeManager* GetAttrManager() const { return m_pAttrManager.get(); }
  PlotAttributeManager* GetAttrManager() { return m_pAttrManager.get(); }
  IIDServer& GetIDServer() override;
  long GetPlotTypeOfFirstDoc() const override;
  const TraceCharacteristicsMgr* GetTraceCharacteristicsMgr() const override;
  TraceCharacteristicsMgr* GetTraceCharacteristicsMgrForEdit() override;
  const EnumDisplaySchemeManager* GetEnumDisplaySchemeManager() const override {
    return m_pEnumSchemeMgr.get();
  }
  EnumDisplaySchemeManager* GetEnumDisplaySchemeManagerForEdit() override {
    return m_pEnumSchemeMgr.get();
  }
  AString GetDesignName() const override { return m_designName; }
  // With a header source the name stays as it was: the header's cached layout is emptied
  // (and, when asked, every managed document's layout invalidated) and the answer is true.
  // Without one the name is stored and the answer is false.
  bool SetDesignName(const AString& name, bool invalidate);
  // True, after emptying the header's cached layout, when there is a header source.
  bool SetPlotTitle(const AString& title);
  // The title the host set; empty until it sets one (the header then shows the owner's).
  const AString& GetPlotTitle() const override { return m_plotTitle; }
  // A view server on the attribute manager; the caller owns it.
  std::unique_ptr<PlotAttributeServer> GetViewAttrServer(long viewID) override;
  // The translator's setter of older projects, bound to this manager; the caller owns it.
  std::unique_ptr<IPlotAttributeSetterForTranslation> GetPlotAttributeSetterForTranslation();

  // --- Ids of curves
  // An invalid trace or curve id gives a fresh id each time and records nothing.
  long GetCurveDataSourceID(long traceID, long curveID);
  long GetCurveDataSourceID(long traceID, long curveID, long subID);
  // Accumulate mode: the curve gets a new id; the old one stays known as accumulated.
  long UpdateCurveDataSourceIDForAccumulate(long traceID, long curveID, long oldID);
  bool IsAccumulatedCurveID(long sourceID) const;
  bool GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID,
                                               long sourceID) const override;
  bool GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID, long& subID,
                                               long sourceID) const;
  void GetTraceIDsFromCurveDataSourceIDs(std::set<long>& traceIDs,
                                         const std::set<long>& sourceIDs) const;
  void GetAllCurvesForGivenTraces(std::vector<long>& out, const std::set<long>& traceIDs,
                                  bool withAccumulated) const;
  int GetAllAffectedDataStructuresForGivenTraces(std::vector<long>& ids,
                                                 std::map<SCurveID, long>& curves,
                                                 const std::vector<long>& traceIDs) const override;
  int GetNumCurvesForTrace(long traceID) const override;
  // Gives a curve without an explicit render attribute one made from the next user default
  // style (1, 2, ... across all plots of the process). Answers true.
  bool CreateAttributesForCurve(long traceID, long curveID);
  // Tests: the next curve takes user default style 1 again.
  static void ResetCurveStyleCounterForTests();
  int GetTotalNumCurves() const { return static_cast<int>(m_curveSourceIDMap.size()); }

  // --- Stock sources and other ids, each issued once and kept
  long GetIDForStockSource(const AString& name);
  // The id of a stock source, without issuing one; false when none was issued.
  bool DoesIDExistForStockSource(const AString& name, long& id) const;
  long GetXAxisStackID() override;
  bool RepairXAxisStackID(const std::vector<long>& rows,
                          const std::vector<long>& curveRows) override;
  void GetStockSourceNames(std::vector<AString>& names) const override;
  long GetSubViewID(PlotType plotType, long key) override;
  std::set<long> GetAllSubViewIDs() const override;
  void SetSavedCameraSubViewIDs(std::set<long> ids) override { m_savedCameraSubViewIDs = ids; }

  bool IsUnclaimedViewID(long id) const override;
  bool MayBeXMarkerDrawingID(long id) const override;
  long GetDrawingIDForSource(PlotType plotType, const IPlotDataSource& source,
                             long transformationKey);

  // --- Sources
  // The first listed source with the id, or null; the header is not searched.
  IPlotDataSource* GetPlotDataSource(long id) const override;
  void GetAllStockSources(std::list<const IPlotDataSource*>& sources) const;
  // Stock sources, then the listed ones in order; answers the count.
  int GetAllSources(std::list<const IPlotDataSource*>& sources) const;
  const PlotHeaderDataSource* GetHeaderDataSource() const { return m_pHeaderDs.get(); }
  PlotHeaderDataSource* GetHeaderDataSourceForEdit() { return m_pHeaderDs.get(); }
  // The explicit sources in list order; the manager owns those in the list.
  const std::list<IPlotDataSource*>& GetSourceList() const override { return m_sourceList; }

  // --- Changing sources. Under a command every change is undoable and noted in the command's
  // change record; the manager then owns the source (a state of the command owns it while it
  // is out of the list).
  // A source of the plot's own set-up, added without undo and not linked here.
  bool AddDefaultDataSource(IPlotDataSource* source);
  bool OnNewDataSource(IPlotDataSource* source, IVelmarCommand* command);
  // True when at least one source was removed; unknown ids are skipped.
  bool OnDeleteDataSource(const std::vector<long>& ids, IVelmarCommand* command);
  // Registers the target with the command, then assigns the new state to it; the caller keeps
  // the new state.
  bool OnEditDataSource(MUndoableObject* target, MUndoableObject& newState,
                        IVelmarCommand* command) const override;
  // Links the source into, or unlinks it from, every managed document.
  void DoSourceOp(const IPlotDataSource& source, ESourceOp op) override;
  // Deletes sources on request through a host command run by the owner; a plot that keeps an
  // x-marker keeps its last one (XMarkerMgr::KeepOneXMarker).
  void DeleteDataSources(const std::vector<long>& ids);
  CPlotVelmarCommandInfo* GetOrCreatePlotVelmarCommandInfoAndAddToCmd(
      IVelmarCommand* command) const override;

  // --- After a host command (done, undone or redone) or a host refresh (null command)
  bool Update(IVelmarCommand* command);
  void Synchronize(IVelmarCommand* command);

  // --- Edits the host makes directly, under its command
  void SetTraceType(const std::vector<long>& traceIDs, TraceType type, VelmarCommand* command);
  void SetCartesianAxisScale(rep::YAxis axis, ECartesianAxisScale scale, VelmarCommand* command);
  // The colour keys of the contour traces (by trace id) on linear or logarithmic levels.
  void SetContourColorKeyScale(const std::vector<long>& ids, ECartesianAxisScale scale,
                               VelmarCommand* command);

  const NotesMgr& GetNotesMgr() const { return *m_pNotesMgr; }
  NotesMgr& GetNotesMgrForEdit() { return *m_pNotesMgr; }
  const XMarkerMgr& GetXMarkerMgr() const override { return *m_xMarkerMgr; }
  XMarkerMgr& GetXMarkerMgrForEdit() override { return *m_xMarkerMgr; }
  const MarkerMgr& GetMarkerMgr() const override { return *m_markerMgr; }
  MarkerMgr& GetMarkerMgrForEdit() override { return *m_markerMgr; }
  // Markers follow new curve data: the marker tables are synchronised and every marker and
  // delta marker refreshed.
  void SynchronizeMarkersAndMarkerTables();

  // --- The scripted trace characteristic commands (0 done, 514 refused, 531 not run)
  VelmarCommandError AddTraceCharacteristics(AString& error, const AString& functionName,
                                             const ScriptArgInfo& args, const ScriptArgInfo& range);
  VelmarCommandError DeleteTraceCharacteristics(AString& error, const ScriptArgInfo& names);
  VelmarCommandError ClearAllTraceCharacteristics(AString& error);
  VelmarCommandError AddAllEyeMeasurements(AString& error);
  // Drops every computed value of the trace characteristics, computes them all again and
  // refreshes the legends that show them.
  void RegenerateAllTraceCharacteristicsValues();
  // The curve source was filled with new data under its id: the values computed from its old
  // data are dropped, to be computed from the new at the next synchronisation.
  void CurveDataChanged(long curveSourceID);
  // The plot deleted the curve sources: where another plot of the report still shows one, its
  // characteristic values are measured there (they were measured on the first plot showing it).
  void CurvesLeftPlot(const std::vector<long>& curveSourceIDs);
  // The characteristic's value on the curve source as the plot shows it; false while it has
  // none.
  bool GetTraceCharacteristicValue(double& value, long characteristicID, long curveSourceID) const;
  // The same with the unit the value is shown in (its axis's; none for a ratio): on the plot
  // given where it shows the curve (the plots of a report may show it on axes of different
  // units), else on the first plot that shows it.
  bool GetTraceCharacteristicValue(double& value, Units::FullUnitType& unit, long characteristicID,
                                   long curveSourceID, const IPlotDoc* shownOn = nullptr) const;
  // That value in SI, without the noise of a conversion into the unit and back: what a text
  // or an export in the unit reads.
  bool GetTraceCharacteristicValueInSI(double& si, Units::FullUnitType& unit, long characteristicID,
                                       long curveSourceID, const IPlotDoc* shownOn = nullptr) const;
  // The units in which the first document shows the trace's curve (the last curve of the trace
  // in key order, or the one given); untouched when the plot has no such curve or no document.
  void GetTraceXAxisUnitsAndYAxisUnits(Units::FullUnitType& x, Units::FullUnitType& y,
                                       long traceID) const;
  void GetTraceXAxisUnitsAndYAxisUnits(Units::FullUnitType& x, Units::FullUnitType& y, long traceID,
                                       long curveID) const;

  // --- Exports and the regression dump, each through a command executor or the dump builder
  // for the call. The table is named "Marker", "DeltaMarker" or "Legend".
  VelmarCommandError ExportTableToFile(AString& error, const AString& table, const AString& file);
  // The table kind as a number (0 markers, 1 delta markers, 2 the curve legend).
  VelmarCommandError ExportTable(AString& error, const AString& file, int kind) override;
  std::unique_ptr<IMarkerDataSource> CreateMarker(const IMarkerDataSource* copyOf) override;
  bool ExecuteAddMarker(AString& error, IMarkerDataSource& marker) override;
  bool ExecuteEditMarker(AString& error, const AString& name, IMarkerDataSource& newState) override;
  bool ExecuteAddDeltaMarker(AString& error, IMarkerDataSource& first,
                             IMarkerDataSource& second) override;
  VelmarCommandError ExportEyeMaskViolation(AString& error, const LongFileName& file);
  bool GetPlotInfoForDataDump(PlotInfoDataDump& dump) const;
  AString GetCurveNameForMarkers(const long& traceID, const long& curveID) const;

  // --- Names: the listed sources', the reserved ones, the trace characteristics'
  void GetAllNames(std::list<AString>& names) const override;
  void AddTempName(const AString& name) { m_tempNames.push_back(name); }
  void ClearTempName() { m_tempNames.clear(); }

  // --- Digital records shown collapsed
  bool GetRecordExpandedState(long recordID) const override;
  void SetRecordExpandedState(long recordID, bool expanded) override;

  // --- Accumulate settings (owners of report kind 8 and 12 have no accumulate mode)
  bool GetAccumulateMode() const;
  void GetAccumulateOption(bool& on, int& depth) const;
  bool ToggleAccumulateMode();
  void SetAccumulateOption(bool on, int depth);
  void UpdatePlotOptions();

  static bool DoesSupportTraceCharacteristics(long kind);
  static bool DoesSupportDeltaMarkers(long kind);

  // --- Persistence: the block "PlotDisplayDataManager" in the parent
  AString GetItemName() const override;
  virtual io::ReadError DoDataExchange(io::CBlock& parent, int readMethod, bool reading);
  io::ReadError DoDataExchange(io::CBlock& parent, bool reading) override;
  // Before a saved plot (`plot`, the file's block) is read: each block the plot and its data
  // manager hold once, at one place, that a damaged file carries into another block is taken
  // back there, and one standing beside its own is dropped; a list opened inside the list of its
  // name before it goes after that list again with what follows it; each said with 45181. The
  // reads of a whole plot run it first (reading, DoDataExchange above and the wrapper's
  // InitPlot), so a caller need not; on a block already put right it does and says nothing.
  static void TakeBackMovedBlocks(io::CBlock& plot);

  // --- Copying traces into another plot. The copy block holds the sources on the traces'
  // curves (their markers and the delta markers between two of them), the attributes of the
  // curves and only those traces' entries of the curve id map; the paste source block holds
  // every source, every attribute and the whole map.
  io::ReadError CopyPlotAttributesOfTraces(io::CBlock& parent,
                                           const std::vector<long>& traceIDs) const;
  io::ReadError WritePlotAttributesForPaste(io::CBlock& parent);
  // Reads a copy block (renumbered for this plot beforehand) and adds its sources under the
  // command, which must be a host VelmarCommand; a source that is not added is deleted.
  // 2 without the block.
  io::ReadError PastePlotAttributes(IVelmarCommand* command, const io::CBlock& parent);
  // Renumbers this manager (which holds a copy) against the target plot: new ids from the
  // target's ID server, new unique names against the target's names, pairs recorded in the
  // context.
  void ReAssignIDsAndNames(PlotDisplayDataManager& target, IPlotTracePasteContext* ctx);
  // Rewrites the curve id map and every reference through the context's pairs.
  void UpdateReferredIDsAndNames(IPlotTracePasteContext* ctx);
  // A whole report pasted: the map's trace ids follow the context, its values stay.
  void UpdateIDsForReportPaste(ITracePasteContext* ctx);

  // --- Older projects: translated notes, header and axes; each missing block answers 2.
  io::ReadError ReadTranslatedData(const io::CBlock& block);

 private:
  // The marker manager refreshes sources and places translated markers in the list.
  friend class MarkerMgr;

  void CreateStockSources();
  bool DoGetTraceAndCurveIDFromCurveDataSourceID(SCurveID& key, long sourceID,
                                                 bool allowAccumulated) const;
  int GetOwnerReportKind() const;  // -1 without an owner

  // Source-list changes and the documents they reach.
  void DoSourceOp(ESourceOp op);
  void DoSourceOp(IPlotDoc* doc, ESourceOp op);
  void DoSourceOp(const std::list<const IPlotDataSource*>& sources,
                  const std::vector<IPlotDoc*>& docs, ESourceOp op);
  // Takes one listed source out under the command (its own owning delta state).
  void RemoveSourceUnderCommand(IPlotDataSource& source, IVelmarCommand& command);
  // The source's drawing ids, stock names and settings (its own and its drawings') leave the
  // plot's maps for m_remainsAside / come back from there.
  void SetRemainsAside(long sourceID);
  void TakeRemainsBack(long sourceID);
  // The remains of the stock source of that name come back (a table made again).
  void TakeStockRemainsBack(const AString& name);
  void RefreshOutput(IPlotDataSource* source);
  void AddCmdInfoForEditedDataSource(VelmarCommand* command, long id, int infoType,
                                     int infoSubType);
  void SynchronizePlotInfo(IPlotVelmarCommandInfo* record);
  void SynchronizeOwnerInfo(rep::IReportDefinitionCmdInfo* record);

  // What deleted curves and sources left behind, dropped before a full save.
  void GarbageCollect();
  void GarbageCollectTreeOpenCloseStates();
  void GarbageCollectCurveAttributes();
  void GarbageCollectExplicitAttributes();
  void GarbageCollectEnumDisplaySchemes();
  void GetAllDeletedCurveDataSourceIDs(std::vector<long>& ids) const;
  void GetAllActiveExplicitDataSourceIDs(std::vector<long>& ids) const;
  void GetAllDeletedExplicitDataSourceIDs(std::vector<long>& ids) const;
  void DeleteCurveDataSourceIDsFromMap(const std::vector<long>& ids);
  void DropRowsOfDeletedCurves(const std::vector<long>& deleted);
  // Drops the drawings of the sources, in every plot type's map, with what the views keep under
  // the drawings' ids.
  void DropDrawingsOfSources(const std::vector<long>& sourceIDs);
  bool IsOwnerDigitalPlot() const;

  // Reading keeps the stock ids that cannot stand out of the map, with the values read.
  io::ReadError DoDataExchangeStockNameIDMap(io::CBlock& block, bool reading,
                                             std::map<AString, io::CBlock_value>& notTaken);
  // Once everything is read: stock ids that cannot stand (out of range, at or above the saved
  // next id, of another source or name, of another kind) take the one unclaimed id of their
  // kind or a new one; the next id lies above every id in use. Both say so (45181).
  void RepairStockIDs(std::map<AString, io::CBlock_value> notTaken, long savedNextID);
  // The id a stock source asked for by a name the map lacks takes: the one waiting id, or id of
  // a name of no kind the plot has not asked for, that its kind's settings fit; invalidID when
  // none or more than one does.
  long TakeWaitingStockID(const AString& name);
  // Once everything is read, before the stock ids: a listed source's id that cannot stand (no
  // id, another source's, at or above the saved next id with no drawing) takes the id the
  // drawing maps hold for no source, in the order both were made; one that cannot be told is
  // dropped with the drawings it meant, but for a trace characteristic set aside at its read,
  // which takes a new id. Each says so (45181).
  void RepairSourceIDs(const std::vector<SavedSourceID>& read, long savedNextID);
  // Once the characteristics' ids are final: a marker on a curve whose curve id is another
  // read item's id is dropped, said with 45181 naming its curve id.
  void DropMarkersOnNoCurve();
  // A marker on a curve stands on the view its plot type gives markers: a damaged file's other
  // view is repaired to it, said with 45181 naming the curve definition.
  void AlignMarkerCurveDefinitions();
  // Once the markers are final: a delta marker one of whose ids names no marker is dropped,
  // said with 45181 naming that id.
  void DropDeltaMarkersOnNoMarker();
  void RepairNextID(const std::optional<io::CBlock_value>& saved);
  void RepairXAxisStackIDOfASource();
  // An id read from a file is never handed out again.
  void ReserveReadID(long id);
  std::set<long> GetIDsOfReadSources() const;
  // The ids of the curves' sources and of the trace characteristics.
  std::set<long> GetIDsOfCurvesAndCharacteristics() const;
  // The ids of the sources read, the stock sources, the header, the drawings and the X axis row;
  // then with the views too.
  std::set<long> GetIDsOfOwnersButViewsAndSubViews() const;
  std::set<long> GetIDsOfOwnersButSubViews() const;
  // Every (source id, drawing id) the drawing maps hold, the maps set aside at load included.
  std::vector<std::pair<long, long>> GetDrawingEntries() const;
  // The ids the sources, stock sources, header, sub-views, X-axis row and drawings stand
  // under: ids no view and no other of these may take.
  std::set<long> GetIDsClaimedByObjects() const;
  // The ids the document's settings of a class only stock sources keep stand under.
  std::set<long> GetOwnersOfStockSettings() const;
  // What each id is (stock source, note, curve, sub-view, drawing of one), for the settings
  // whose owner ids were damaged.
  SavedOwnerCandidates CollectOwnerCandidates() const;
  // Without the ids judged against the saved next id: the stock ids, the views' and the
  // settings' owners.
  long GetHighestIDInUse(bool withJudgedIDs) const;
  io::ReadError DoDataExchangeIDMap(io::CBlock& block, bool reading);
  // An entry of the curves' id map whose key a damaged file lost, with its sound source id.
  struct StrayCurveEntry {
    long sourceID;
    io::CBlock_func saved;  // as read, written back as read until a curve takes it
  };
  // An entry of the curves' id map whose source id a damaged file lost (none, out of range, of
  // another entry, or the id of another owner), with its sound key and the id as read.
  struct IdlessCurveEntry {
    SCurveID key;
    io::CBlock_value saved;
  };
  // The key of a curve read, which a damaged file may hold in place of the curve's own.
  struct SavedCurveKey {
    SCurveID key;
    bool older;  // of three numbers: perhaps a four-number entry with a line deleted
  };
  // What a file's curves' id map leaves to settle once more of the plot is known.
  struct CurveMapLeftovers {
    std::vector<StrayCurveEntry> strays;
    std::vector<IdlessCurveEntry> idless;
    std::vector<SavedCurveKey> keys;  // of the entries that stood, in the saved order
  };
  // Adds the entries that stand (whole numbers, a key and a source id of no other entry); with
  // `leftovers`, an entry of a damaged key or of a damaged source id is kept there and one of
  // neither is dropped (45181), without it either is skipped. A value repeated in an entry one
  // value too long is dropped (45181).
  static io::ReadError ReadMapIDItems(std::map<SCurveID, long>& map, const io::CBlock& block,
                                      CurveMapLeftovers* leftovers);
  // Undoing and redoing a paste's curve id map entries (see PastePlotAttributes).
  struct PastedCurveEntries;
  void UndoPastedCurveEntries(PastedCurveEntries& pasted);
  void RedoPastedCurveEntries(PastedCurveEntries& pasted);
  // Once everything is read, before the listed sources' ids: a curve whose source id is the
  // header's, or a stock source's or listed source's that keeps no curve's settings, lost its
  // id. The curves that lost theirs take the ids of the curve settings nobody claims, in the
  // saved order, when there are as many; else they are dropped and come back as new curves.
  // Each says so (45181).
  void RepairCurveSourceIDs();
  // Of the curves' ids that are also among `drawings`, those under which none of a curve's
  // settings stand while a curve's wait under an id nothing read claims: the curve's entry is
  // the damaged one, and the drawing keeps its id.
  std::set<long> CurveIDsTakenFromDrawings(const std::set<long>& drawings) const;
  // The ids of a plot's rows: the keys of its sub-views that its stock sources' names name.
  std::set<long> GetRowIDs() const;
  // The stock ids under which none of their kind's settings stand, while such settings wait
  // under an id no item read claims: each stock source lost its id, and its entry claims none.
  std::set<long> GetStockIDsLost() const;
  // The first curve saved with no sub-curve key under a key no curve came back under since the
  // file was read, whose key is the one given, a curve of a sub-curve key, less one part: the
  // key a newer entry that lost a line holds for it (the older form), or that lost its sub-curve
  // key (four numbers, the sub-curve's none). A key saved whole is a curve of its own, whose
  // trace may come back later, and is never taken by another.
  std::optional<SCurveID> TakeUnclaimedCurveKey(const SCurveID& key);
  static void WriteMapIDItems(const std::map<SCurveID, long>& map, io::CBlock& block);
  // The curves of the traces and the sources they affect: the markers on those curves, then
  // the delta markers whose two markers are both among them.
  int GetAllAffectedDataStructuresForGivenTraces(std::vector<long>& ids,
                                                 std::map<SCurveID, long>& curves,
                                                 std::list<IPlotDataSource*>& sources,
                                                 const std::vector<long>& traceIDs) const;
  io::ReadError ReadTranslatedHeader(const io::CBlock& block);
  io::ReadError ReadTranslatedHeaderAttributes(const io::CBlock& block);
  io::ReadError ReadTranslatedAxis(const io::CBlock& block);
  io::ReadError ReadTranslatedStockAttributes(const io::CBlock& block);
  io::ReadError DoDataExchangeClosedRecordSet(io::CBlock& block, bool reading);
  // Reading sets aside the entries that cannot stand (see AsideDrawingEntry).
  // The listed sources read (a marker, an x-marker, a note), whose ids the entries may repair.
  io::ReadError DoDataExchangeTransormationSrcDwgIDMap(io::CBlock& block, bool reading,
                                                       const std::vector<SavedSourceID>* listed);
  // An entry of a drawing map as read under a plot type that stands.
  struct ReadDrawingEntry {
    int plotType;
    long transformationKey;
    io::CBlock_value source;
    io::CBlock_value drawing;
  };
  // Keeps the entries that stand and sets the others aside (see AsideDrawingEntry); a pair
  // whose two values were swapped is taken the right way round, with the message.
  // A listed source or trace characteristic whose id is a drawing's read takes back the source
  // id of the one entry that names no source read, with the message: its own id was the
  // damaged one.
  void SetAsideDamagedDrawingEntries(std::vector<ReadDrawingEntry> read,
                                     const std::vector<SavedSourceID>* listed);
  // A drawing id read that is a sub-view's, under which settings only a sub-view keeps wait:
  // the drawing's entry is set aside as one of a damaged drawing id, and true. False, and
  // nothing changes, where the settings under the id do not tell it a sub-view's.
  bool SetAsideDrawingOfSubViewID(long id);
  // Once the next id is final, the entries set aside for a damaged drawing id take the ids that
  // settings are kept under and nothing else claims, when there are as many; else new ids.
  void RepairAsideDrawingIDs();
  // The drawing id set aside for a source that asks for its drawing and has none: its own in a
  // list of a damaged key of the plot type (the whole list then takes the key asked for), or
  // that of an entry of the plot type and key whose source id was damaged; invalidID when none
  // waits.
  long TakeAsideDrawingID(int plotType, long transformationKey, long sourceID);
  // For a plot type that asks for drawings and has no map: a map saved under a plot type that
  // no document shows is the one whose plot type was damaged to it; it becomes this plot type's,
  // with what waits for it (45181). False when there is none.
  bool AdoptDrawingMapOfNoDoc(int plotType);
  // Once the sub-views are read: drawings are asked for under -1, 0 or a sub-view's key of a
  // plot type; a list under any other key was damaged and is set aside (see AsideDrawingList).
  void SetAsideDrawingListsOfNoSubView();
  // Reading keeps the entries that stand; one whose key or sub-view id is no whole number in
  // its range, another entry's or another owner's id, and every entry of a list of a plot type
  // that cannot stand or that does not pair, is dropped (45181) and its sound sub-view id waits.
  io::ReadError DoDataExchangePlotTypeSubViewIDMap(io::CBlock& block, bool reading);
  // The saved sub-view id a sub-view the plot asks for and has none of meant: of the entries
  // no sub-view asked for yet whose id has saved settings or a saved camera, and the ids set
  // aside, or of saved settings or cameras, that no entry or other owner names, one of the same
  // key under another plot type, else the lowest (sub-views are made, and their ids handed
  // out, in one order). An entry taken under another key or plot type is
  // said (45181). invalidID when none waits, or for a key that is a new id.
  long TakeSavedSubViewID(int plotType, long key);

  std::vector<IPlotDoc*> m_managedDocs;
  std::unique_ptr<CPlotCmdTarget> m_pCmdTarget;
  std::unique_ptr<TraceCharacteristicsCmdTarget> m_pTraceCharsCmdTarget;
  std::unique_ptr<PlotAttributeManager> m_pAttrManager;
  std::unique_ptr<PlotAttributeServer> m_pDocAttrServer;
  std::unique_ptr<VelmarIDServer> m_pIDServer;
  long m_xAxisStackID;
  std::map<int, std::map<long, long>> m_plotTypeIDIDMap;
  // The (plot type, key) pairs asked for since the plot was read.
  std::set<std::pair<int, long>> m_askedSubViews;
  // The sound sub-view ids of the entries dropped at read, and those of the saved cameras.
  std::set<long> m_subViewIDsAside;
  std::set<long> m_savedCameraSubViewIDs;
  // Keys at or above it are ids handed out since the read: sub-views made anew.
  long m_firstNewSubViewKey = id::initialID;
  std::map<int, std::map<long, std::map<long, long>>> m_transformationSrcDwgIDMap;
  // Drawing maps read under a plot type that cannot stand, with the value read.
  struct StrayDrawingIDMap {
    io::CBlock_value saved;
    std::map<long, std::map<long, long>> map;
  };
  std::vector<StrayDrawingIDMap> m_strayDrawingIDMaps;
  // An entry of a drawing map that a damaged file left unable to stand where it was read: its
  // source id is none, past the largest next id a plot saves, or repeats one of its map or a
  // drawing's; or its drawing id is none, past that id, a source's or another entry's.
  // One with a damaged source id waits for the source of its plot type and key that asks for a
  // drawing and has none; one with a damaged drawing id takes an id once the next id is final.
  // What no source took is dropped at the next save. Each is said (45181).
  struct AsideDrawingEntry {
    int plotType;
    long transformationKey;
    long sourceID;   // invalidID when the source id was damaged
    long drawingID;  // invalidID when the drawing id was damaged
    io::CBlock_value saved;
    // Where the source id was damaged: the source ids of the entries standing before and after
    // it in its list, which is saved ascending. Only a source between the two fits.
    long after = LONG_MIN;
    long before = LONG_MAX;
  };
  std::vector<AsideDrawingEntry> m_asideDrawingEntries;
  // A list of a drawing map whose key is no whole number, none a plot asks under (-1 or a
  // sub-view's code) or the key of another list of its plot type: it waits for a source of its
  // own that asks under a key it has no drawing for, and takes that key (45181).
  struct AsideDrawingList {
    int plotType;
    io::CBlock_value savedKey;
    std::map<long, long> drawings;  // source id, drawing id
  };
  std::vector<AsideDrawingList> m_asideDrawingLists;
  std::list<IPlotDataSource*> m_sourceList;
  std::map<SCurveID, long> m_curveSourceIDMap;
  std::multimap<SCurveID, long> m_accumulatedCurveMap;
  // The traces whose curves a file gave and whose data the host has not given back since (a
  // project opened before its results are there): their curves' settings and schemes are
  // kept through any number of saves, whatever traces the owner knows.
  std::set<long> m_awaitedTraceIDs;
  // A curve that comes back under a key no entry holds takes the first of these, in the saved
  // order, and that is said (45181).
  std::vector<StrayCurveEntry> m_strayCurveEntries;
  // Curves read that lost their source id, until the ids are judged once everything is read.
  std::vector<IdlessCurveEntry> m_idlessCurveEntries;
  // The keys of the curves read, in the saved order, under which no curve has come back since
  // and the plot has not been saved: one of the older form may be a damaged key, which a curve
  // of no saved key takes (45181).
  std::vector<SavedCurveKey> m_unclaimedCurveKeys;
  std::vector<long> m_explicitSourceIDs;
  std::map<AString, long> m_stockNameIDMap;
  // What sources out of the plot left behind, by source id (ids are never handed out twice):
  // kept until the source comes back, never saved.
  struct SourceRemains;
  std::map<long, std::shared_ptr<SourceRemains>> m_remainsAside;
  // Once a file is read, until the plot is saved: the ids whose settings or drawings no stock
  // source, source, sub-view or drawing claims, and the stock names read that the plot has not
  // asked for since (one may be a damaged name). A stock source asked for by a name the map
  // lacks takes the one of these its kind's settings fit (45181).
  std::set<long> m_waitingStockIDs;
  std::set<AString> m_unaskedStockNames;
  std::vector<AString> m_tempNames;
  std::unique_ptr<PlotHeaderDataSource> m_pHeaderDs;
  int m_accumulateDepth = 0;
  bool m_bAccumulate = false;
  AString m_designName;
  AString m_plotTitle;
  IPlotOwner* m_plotOwner;
  const IPlotDefaults* m_pPlotDefaults;
  std::unique_ptr<TraceCharacteristicsMgr> m_traceCharsMgr;
  std::unique_ptr<EnumDisplaySchemeManager> m_pEnumSchemeMgr;
  std::set<long> m_closedRecords;
  std::unique_ptr<XMarkerMgr> m_xMarkerMgr;
  std::unique_ptr<NotesMgr> m_pNotesMgr;
  std::unique_ptr<MarkerMgr> m_markerMgr;
  std::unique_ptr<PlotDataDumpBuilder> m_dumpBuilder;
};
