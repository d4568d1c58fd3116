#pragma once
// The plot's data manager as the engine and the plot kinds see it: the owner, the sources, the
// marker and x-marker managers, the trace characteristics and the few document services a
// drawing or view asks for. PlotDisplayDataManager, which the document owns, implements it; the
// document hands it out through IPlotDoc::GetDataModel.
#include <list>
#include <memory>
#include <vector>

#include "kxcore/command/VelmarCommandError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"

class CCmdTarget;
class CPlotVelmarCommandInfo;
class IMarkerMgr;
class IPlotDataSource;
class IPlotDoc;
class IPlotOwner;
class IVelmarCommand;
class MUndoableObject;
class IXMarkerMgr;
class PlotAttributeServer;
class EnumDisplaySchemeManager;
class TraceCharacteristicsMgr;
class VelmarNameServer;

class PLOT_API IPlotDisplayDataManager {
 public:
  virtual ~IPlotDisplayDataManager();

  virtual IPlotOwner* GetIPlotOwner() const = 0;
  virtual long GetOwnerID() const = 0;
  virtual AString GetDesignName() const = 0;
  virtual const AString& GetPlotTitle() const = 0;
  virtual void GetCmdTarget(std::vector<CCmdTarget*>& targets) const = 0;
  virtual const std::vector<IPlotDoc*>& GetManagedPlotDocs() const = 0;
  // The plot's unique-name server, which the data manager is.
  virtual VelmarNameServer& GetNameServer() = 0;

  virtual const std::list<IPlotDataSource*>& GetSourceList() const = 0;
  virtual IPlotDataSource* GetPlotDataSource(long id) const = 0;
  virtual bool GetTraceAndCurveIDFromCurveDataSourceID(long& traceID, long& curveID,
                                                       long sourceID) const = 0;
  virtual long GetSubViewID(PlotType plotType, long key) = 0;
  virtual std::unique_ptr<PlotAttributeServer> GetViewAttrServer(long viewID) = 0;

  virtual const IMarkerMgr& GetMarkerMgr() const = 0;
  virtual IMarkerMgr& GetMarkerMgrForEdit() = 0;
  virtual const IXMarkerMgr& GetXMarkerMgr() const = 0;
  virtual IXMarkerMgr& GetXMarkerMgrForEdit() = 0;
  virtual const TraceCharacteristicsMgr* GetTraceCharacteristicsMgr() const = 0;
  virtual const EnumDisplaySchemeManager* GetEnumDisplaySchemeManager() const = 0;

  virtual VelmarCommandError ExportTable(AString& error, const AString& file, int kind) = 0;

  // Edits by property servers: the target takes the new state under the command, which carries
  // the plot's command record.
  virtual bool OnEditDataSource(MUndoableObject* target, MUndoableObject& newState,
                                IVelmarCommand* command) const = 0;
  virtual CPlotVelmarCommandInfo* GetOrCreatePlotVelmarCommandInfoAndAddToCmd(
      IVelmarCommand* command) const = 0;
};
