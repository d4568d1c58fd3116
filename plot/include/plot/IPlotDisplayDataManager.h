#pragma once
// The plot's data manager as the engine and the plot kinds see it: the owner, the sources, the
// marker and x-marker managers, the trace characteristics and the few document services a
// drawing or view asks for. PlotDisplayDataManager, which the document owns, implements it; the
// document hands it out through IPlotDoc::GetDataModel.
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "kxcore/command/VelmarCommandError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"
#include "plot/SCurveID.h"

class CCmdTarget;
class IIDServer;
class CPlotVelmarCommandInfo;
class EnumDisplaySchemeManager;
class IMarkerDataSource;
class IMarkerMgr;
class IPlotDataSource;
class IPlotDoc;
class IPlotOwner;
class IVelmarCommand;
class MUndoableObject;
class IXMarkerMgr;
class PlotAttributeServer;
class TraceCharacteristicsMgr;
class VelmarNameServer;

class PLOT_API IPlotDisplayDataManager {
 public:
  // kTakeOutSource unlinks a source that leaves the plot under a command (an undo or a delete
  // that may be undone) and keeps what it leaves behind (its drawings' ids, its settings and
  // theirs) aside, unsaved; kBringBackSource gives those back and links it again.
  enum ESourceOp { kAddSource, kRemoveSource, kBringBackSource, kTakeOutSource };

  virtual ~IPlotDisplayDataManager();

  virtual IPlotOwner* GetIPlotOwner() const = 0;
  virtual long GetOwnerID() const = 0;
  virtual AString GetDesignName() const = 0;
  virtual const AString& GetPlotTitle() const = 0;
  virtual void GetCmdTarget(std::vector<CCmdTarget*>& targets) const = 0;
  virtual const std::vector<IPlotDoc*>& GetManagedPlotDocs() const = 0;
  // The plot's unique-name server, which the data manager is.
  virtual VelmarNameServer& GetNameServer() = 0;
  // The server of every id of the plot's sources.
  virtual IIDServer& GetIDServer() = 0;
  // The plot type of the first managed document's display-type manager; kPTNoPlotType without
  // one.
  virtual long GetPlotTypeOfFirstDoc() const = 0;

  virtual const std::list<IPlotDataSource*>& GetSourceList() const = 0;
  virtual IPlotDataSource* GetPlotDataSource(long id) const = 0;
  virtual bool GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID,
                                                       long sourceID) const = 0;
  virtual long GetSubViewID(PlotType plotType, long key) = 0;
  // Every sub-view id handed out or read, of every plot type.
  virtual std::set<long> GetAllSubViewIDs() const = 0;
  // The sub-view ids the plot's saved cameras were read under: a sub-view whose entry a
  // damaged file lost takes its saved id back by them.
  virtual void SetSavedCameraSubViewIDs(std::set<long> ids) = 0;

  // Whether a read plot's view may stand under the id: one handed out before the plot's next
  // id that no source, stock source, sub-view, row or drawing of the plot has.
  virtual bool IsUnclaimedViewID(long id) const = 0;
  // Whether a read plot's x-marker drawing may stand under the id: one the drawing maps hold
  // for an x-marker (or for a source whose id a damaged file lost), or one handed out before the
  // plot's next id that nothing else of the plot has (a drawing whose map entry a damaged file
  // lost). Another source's drawing is none.
  virtual bool MayBeXMarkerDrawingID(long id) const = 0;
  // The stack id of the X-axis stack of a stack-type plot, issued once and saved.
  virtual long GetXAxisStackID() = 0;
  // Before a stack-type plot makes its X-axis stack: the saved id must be none or one of `rows`
  // (ascending), the rows whose stock sources the plot holds, and not a row of `curveRows` (the
  // rows the saved curves lie in) when exactly one row holds no curve: that one is the X-axis
  // row. Another id (a damaged file's) is repaired with message 45181 to the row that holds no
  // curve, else to the first row, the one made with the plot, or to none when there is no
  // row; the answer says whether it was.
  virtual bool RepairXAxisStackID(const std::vector<long>& rows,
                                  const std::vector<long>& curveRows) = 0;
  // The names stock sources were given ids under, in name order.
  virtual void GetStockSourceNames(std::vector<AString>& names) const = 0;
  // The number of curve sources the trace has in the plot.
  virtual int GetNumCurvesForTrace(long traceID) const = 0;
  virtual std::unique_ptr<PlotAttributeServer> GetViewAttrServer(long viewID) = 0;

  virtual const IMarkerMgr& GetMarkerMgr() const = 0;
  virtual IMarkerMgr& GetMarkerMgrForEdit() = 0;
  virtual const IXMarkerMgr& GetXMarkerMgr() const = 0;
  virtual IXMarkerMgr& GetXMarkerMgrForEdit() = 0;
  virtual const TraceCharacteristicsMgr* GetTraceCharacteristicsMgr() const = 0;
  virtual TraceCharacteristicsMgr* GetTraceCharacteristicsMgrForEdit() = 0;
  // The enum display schemes of the plot's traces.
  virtual const EnumDisplaySchemeManager* GetEnumDisplaySchemeManager() const = 0;
  virtual EnumDisplaySchemeManager* GetEnumDisplaySchemeManagerForEdit() = 0;
  // Links the source into (kAddSource, kBringBackSource), or unlinks it from, every managed
  // document.
  virtual void DoSourceOp(const IPlotDataSource& source, ESourceOp op) = 0;
  // The curve sources of the traces (ids and keys) with the sources they affect; answers the
  // number of ids.
  virtual int GetAllAffectedDataStructuresForGivenTraces(
      std::vector<long>& ids, std::map<SCurveID, long>& curves,
      const std::vector<long>& traceIDs) const = 0;

  virtual VelmarCommandError ExportTable(AString& error, const AString& file, int kind) = 0;

  // Markers placed and moved with the mouse: a new marker with an invalid id, or a copy of
  // `copyOf` (id and name included) when given, and one undoable command that adds it, edits the
  // marker so named to its state, or adds a delta marker between two of them. False, with the error
  // text, when the command was refused; the markers handed in must come from CreateMarker.
  virtual std::unique_ptr<IMarkerDataSource> CreateMarker(const IMarkerDataSource* copyOf) = 0;
  virtual bool ExecuteAddMarker(AString& error, IMarkerDataSource& marker) = 0;
  virtual bool ExecuteEditMarker(AString& error, const AString& name,
                                 IMarkerDataSource& newState) = 0;
  virtual bool ExecuteAddDeltaMarker(AString& error, IMarkerDataSource& first,
                                     IMarkerDataSource& second) = 0;

  // Edits by property servers: the target takes the new state under the command, which carries
  // the plot's command record.
  virtual bool OnEditDataSource(MUndoableObject* target, MUndoableObject& newState,
                                IVelmarCommand* command) const = 0;
  virtual CPlotVelmarCommandInfo* GetOrCreatePlotVelmarCommandInfoAndAddToCmd(
      IVelmarCommand* command) const = 0;

  // Digital records shown collapsed (saved with the plot): whether a record shows its children.
  virtual bool GetRecordExpandedState(long recordID) const = 0;
  virtual void SetRecordExpandedState(long recordID, bool expanded) = 0;
};
