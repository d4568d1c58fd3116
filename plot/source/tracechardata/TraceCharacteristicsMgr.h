#pragma once
// The trace characteristics of one display data manager: their data sources by id (owned
// here, not in the data manager's source list). Saved as the block "TraceCharacteristicsMgr".
#include <list>
#include <map>
#include <vector>

#include "kxcore/io/ReadError.h"
#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "tracechardata/TraceCharacteristicsDataMgr.h"

class IPlotDisplayDataManager;
class TraceCharacteristicsDataSource;
namespace io {
class CBlock;
}

class PLOT_API TraceCharacteristicsMgr {
 public:
  explicit TraceCharacteristicsMgr(IPlotDisplayDataManager* displayMgr);
  TraceCharacteristicsMgr(const TraceCharacteristicsMgr&) = delete;
  TraceCharacteristicsMgr& operator=(const TraceCharacteristicsMgr&) = delete;
  virtual ~TraceCharacteristicsMgr();

  // Appends the name of every characteristic, in ascending id order.
  virtual void GetAllNames(std::list<AString>& names) const;

  const TraceCharacteristicsDataSource* GetDataSource(long id) const;
  TraceCharacteristicsDataSource* GetDataSourceForEdit(long id);
  void GetAllIDs(std::vector<long>& ids) const;
  unsigned GetNumTraceCharacteristics() const { return static_cast<unsigned>(m_sources.size()); }
  IPlotDisplayDataManager* GetDisplayDataManager() const { return m_pDisplayMgr; }
  // The computed values of the characteristics.
  const TraceCharacteristicsDataMgr& GetDataMgr() const { return m_dataMgr; }
  TraceCharacteristicsDataMgr& GetDataMgrForEdit() { return m_dataMgr; }

  // Writing always writes the block (empty without characteristics); reading a plot without
  // it gives no characteristics and no error. Read characteristics add to those held; one
  // under an id already held replaces it.
  io::ReadError DoDataExchange(io::CBlock& block, bool reading);

 private:
  std::map<long, TraceCharacteristicsDataSource*> m_sources;
  IPlotDisplayDataManager* m_pDisplayMgr;
  TraceCharacteristicsDataMgr m_dataMgr{this};
};
