#pragma once
// Sorts a collection of data sources by kind: the legend, header and marker-table sources, and
// the notes, curves, markers and delta markers in visit order. Made on the stack, filled by one
// CollectStats, read and dropped; it never owns what it collects. Plot kinds derive from it to
// collect their own kinds as well (through VisitOther and OnClear).
#include <list>
#include <map>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/PlotApi.h"

class IBaseMarkerDataSource;

class PLOT_API BaseDataSourceStats : public virtual IPlotDataSourceVisitor {
 public:
  BaseDataSourceStats();
  ~BaseDataSourceStats() override;

  virtual IPlotHeaderDataSource* GetHeaderSource() const { return m_pHeaderDS; }
  virtual ILegendDataSource* GetLegendSource() const { return m_pLegendDS; }
  virtual IMarkerLegendDataSource* GetMarkerLegendSource() const { return m_pMarkerLegendDS; }
  virtual IMarkerLegendDataSource* GetDeltaMarkerLegendSource() const {
    return m_pDeltaMarkerLegendDS;
  }
  virtual const std::list<INoteDataSource*>& GetNoteSources() const { return m_noteSources; }
  virtual const std::list<ICurveDataSource*>& GetCurveSources() const { return m_curveSources; }
  virtual const std::list<IMarkerDataSource*>& GetMarkerSourceList() const {
    return m_markerSources;
  }
  // Replaces the list with the marker sources; answers their number.
  virtual int GetMarkerSources(std::list<IMarkerDataSource*>& sources) const;
  virtual const std::list<IDeltaMarkerDataSource*>& GetDeltaMarkerSourceList() const {
    return m_deltaMarkerSources;
  }
  virtual int GetDeltaMarkerSources(std::list<IDeltaMarkerDataSource*>& sources) const;
  // The first collected source whose IsSame with the given one answers true, else null.
  virtual IMarkerDataSource* FindEqualMarkerSource(const IMarkerDataSource* marker) const;
  virtual IDeltaMarkerDataSource* FindEqualDeltaMarkerSource(
      const IDeltaMarkerDataSource* deltaMarker) const;
  virtual IMarkerDataSource* FindMarkerSourceByID(long id) const;
  // Called at the end of Clear: derived statistics empty their own collections here.
  virtual void OnClear() {}

  // --- IPlotDataSourceVisitor
  // Trace characteristics and stages are not collected.
  void VisitTraceCharacteristics(ITraceCharacteristicsDataSource& source) override;
  void VisitHeader(IPlotHeaderDataSource& source) override;
  void VisitMarkerLegend(IMarkerLegendDataSource& source) override;
  void VisitDeltaMarker(IDeltaMarkerDataSource& source) override;
  void VisitMarker(IMarkerDataSource& source) override;
  void VisitLegend(ILegendDataSource& source) override;
  void VisitCurve(ICurveDataSource& source) override;
  void VisitStage(IStageDataSource& source) override;
  void VisitNote(INoteDataSource& source) override;
  void VisitOther(IPlotDataSource&) override {}

  void Clear();
  // Clear, then every source accepts the statistics, in order (a map in ascending id).
  void CollectStats(const std::list<IPlotDataSource*>& sources);
  void CollectStats(const std::list<const IPlotDataSource*>& sources);
  void CollectStats(const std::map<long, IPlotDataSource*>& sources);

  // The id of the first marker named so, ignoring case; id::invalidID when none is.
  long GetMarkerSourceIDByName(const AString& name) const;
  // The name of the marker with that id; empty when none has it.
  AString GetMarkerSourceName(long id) const;
  // These append and answer the vector's size. Annotations: markers, delta markers, notes,
  // then the marker table and the delta-marker table when present.
  int GetAnnotationSources(std::vector<IPlotDataSource*>& sources) const;
  int GetMarkerNames(std::vector<AString>& names) const;
  int GetMarkerAndDeltaMarkerSources(std::vector<IBaseMarkerDataSource*>& sources) const;

 private:
  ILegendDataSource* m_pLegendDS = nullptr;
  IPlotHeaderDataSource* m_pHeaderDS = nullptr;
  IMarkerLegendDataSource* m_pMarkerLegendDS = nullptr;
  IMarkerLegendDataSource* m_pDeltaMarkerLegendDS = nullptr;
  std::list<INoteDataSource*> m_noteSources;
  std::list<ICurveDataSource*> m_curveSources;
  std::list<IMarkerDataSource*> m_markerSources;
  std::list<IDeltaMarkerDataSource*> m_deltaMarkerSources;
};
