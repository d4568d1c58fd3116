#pragma once
// The trace characteristics of one display data manager: their data sources by id (owned here
// while present, by the deleting command's delta state once deleted), their property servers and
// their computed values. Every addition and deletion runs under a host command, is listed in the
// plot's change record and links or unlinks the characteristic's drawing in every managed
// document. Saved as the block "TraceCharacteristicsMgr".
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "kxcore/command/VelmarCommandError.h"
#include "kxcore/io/CBlock_value.h"
#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "tracechardata/TraceCharacteristicsDataMgr.h"

class IPlotDisplayDataManager;
class IPropServer;
class IVelmarCommand;
class ScriptArgInfo;
class TraceCharacteristicsDataSource;
class TraceCharacteristicsParameters;
class VelmarCommandContext;
namespace io {
class CBlock;
}

class PLOT_API TraceCharacteristicsMgr {
 public:
  // Makes the property server of one characteristic; a maker may answer null.
  using PropServerMaker = std::unique_ptr<IPropServer> (*)(long id, TraceCharacteristicsMgr& mgr);
  static void SetPropServerMaker(PropServerMaker maker);

  explicit TraceCharacteristicsMgr(IPlotDisplayDataManager* displayMgr);
  TraceCharacteristicsMgr(const TraceCharacteristicsMgr&) = delete;
  TraceCharacteristicsMgr& operator=(const TraceCharacteristicsMgr&) = delete;
  // Unlinks and deletes every characteristic.
  virtual ~TraceCharacteristicsMgr();

  // Appends the name of every characteristic, in ascending id order.
  virtual void GetAllNames(std::list<AString>& names) const;

  const TraceCharacteristicsDataSource* GetDataSource(long id) const;
  TraceCharacteristicsDataSource* GetDataSourceForEdit(long id);
  void GetAllIDs(std::vector<long>& ids) const;
  unsigned GetNumTraceCharacteristics() const { return static_cast<unsigned>(m_sources.size()); }
  // The first characteristic (ascending ids) of that name, ignoring case; id::invalidID when
  // none (an internal check).
  long GetIDByName(const AString& name) const;
  // Empty for an unknown id (an internal check).
  AString GetName(long id) const;
  bool IsNameUnique(const AString& name) const;
  // The plot type of the first managed document; kPTNoPlotType without one (an internal check).
  long GetPlotType() const;
  IPlotDisplayDataManager* GetDisplayDataManager() const { return m_pDisplayMgr; }
  // The computed values of the characteristics.
  const TraceCharacteristicsDataMgr& GetDataMgr() const { return m_dataMgr; }
  TraceCharacteristicsDataMgr& GetDataMgrForEdit() { return m_dataMgr; }

  // Null when none has been made.
  IPropServer* GetPropServer(long id) const;
  // "<owner name>:<characteristic name>", ignoring case.
  IPropServer* GetPropServerByQualifiedName(const AString& name) const;

  // The only way characteristics are made: a copy of the definition, named after its function
  // when it has no name, under a new id. Answers true.
  bool AddTraceCharacteristic(IVelmarCommand* command,
                              const TraceCharacteristicsParameters& definition);
  // Unknown ids are skipped (an internal check); answers true.
  bool DeleteTraceCharacteristics(IVelmarCommand* command, const std::vector<long>& ids);
  // A deletion asked by the data manager (selected drawings): the characteristics among the
  // ids are deleted by a command the owner runs. False when none of the ids is one.
  bool DeleteByIDs(const std::vector<long>& ids);
  // Links every characteristic into the managed documents.
  void LinkAllSources();
  // Once the plot's type is known (a document is managed): a characteristic measures with a
  // function its plot's kind knows, one of the library or, on an eye plot, one of the
  // catalogue's eye measurements. One a damaged file named otherwise has nothing to measure
  // with, and is dropped with message 45181 naming its function.
  void DropFunctionsOfNoCatalogue();
  // While the command is open: a deleted x-marker turns every "X Markers" range into "Full".
  void UpdateForCommand(IVelmarCommand* command);
  // After every command (done, undone, redone) or refresh (null command): drops the values the
  // change made stale, then makes the missing property servers and values.
  void Synchronize(IVelmarCommand* command);
  // The curve's data were replaced under the same source id (a host's update or a repeated
  // add): its values are stale whatever command comes. They are dropped now and computed from
  // the new data at the next synchronisation, which then refreshes the legends that show them.
  void CurveDataChanged(long curveID);
  // Curves one plot of the report no longer shows (deleted from it): their values, measured
  // on the first plot that showed them, are measured at once on a plot that still shows them,
  // and the legends are built again from them.
  void CurvesLeftPlot(const std::vector<long>& curveIDs);

  // Writing always writes the block (empty without characteristics); reading a plot without
  // it gives no characteristics and no error. Read characteristics add to those held; one
  // whose saved id cannot stand (no id, not one within an int, or one already held) is set
  // aside with the value read, for the plot to judge with every other id it reads. Answers
  // success.
  io::ReadError DoDataExchange(io::CBlock& block, bool reading);

  // A characteristic set aside at the last read, with the id value its file gave.
  struct SetAside {
    std::unique_ptr<TraceCharacteristicsDataSource> source;
    io::CBlock_value saved;
  };
  const std::vector<SetAside>& GetSetAside() const { return m_setAside; }
  // Sets aside, with their ids, the characteristics read with ids at or above `next` or with
  // an id another object of the plot has (`taken`): a plot saves its characteristics' ids below
  // its next id, unless that next id is the damaged one, and no two objects share an id.
  void SetAsideFrom(long next, const std::set<long>& taken);
  // Adds the characteristics set aside under the ids the plot gave them since.
  void AdoptSetAside();

  // The scripted entry points the data manager exports: 0 done, 514 refused before running,
  // 531 not run by the owner.
  VelmarCommandError AddTraceCharacteristics(AString& error, const AString& functionName,
                                             const ScriptArgInfo& args, const ScriptArgInfo& range);
  VelmarCommandError DeleteTraceCharacteristics(AString& error, const ScriptArgInfo& names);
  VelmarCommandError ClearAllTraceCharacteristics(AString& error);
  VelmarCommandError AddAllEyeMeasurements(AString& error);

  // The context of the commands the manager makes: the owner's project, design editor instance
  // and name.
  VelmarCommandContext MakeCommandContext() const;

 private:
  AString MakeUniqueName(const AString& functionName) const;
  void SyncPropServers();
  // Runs the command through the owner (which owns it from then on): 0 or 531.
  VelmarCommandError Run(IVelmarCommand* command);

  std::map<long, TraceCharacteristicsDataSource*> m_sources;
  std::vector<SetAside> m_setAside;
  std::map<long, std::unique_ptr<IPropServer>> m_propServers;
  IPlotDisplayDataManager* m_pDisplayMgr;
  TraceCharacteristicsDataMgr m_dataMgr{this};
  // A curve's data changed since the last synchronisation.
  bool m_curveDataChanged = false;
};
