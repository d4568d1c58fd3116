#pragma once
// The data-source statistics of the Cartesian plot kinds: beside the generic kinds, the
// horizontal scroller source and the x-marker sources (in visiting order), with the x-marker
// lookups by name (ignoring case) and by id. Holds pointers it does not own, valid while the
// sources are unchanged.
#include <list>

#include "datamodel/BaseCartesianDataSourceVisitor.h"
#include "kxcore/string/AString.h"
#include "plot/BaseDataSourceStats.h"
#include "plot/PlotApi.h"

class CartesianXMarkerDataSource;

class PLOT_API CCartesianDataSourceStats : public BaseDataSourceStats,
                                           public BaseCartesianDataSourceVisitor {
 public:
  using XMarkerList = std::list<CartesianXMarkerDataSource*>;

  CCartesianDataSourceStats();
  ~CCartesianDataSourceStats() override;

  // Replaces the caller's list with the collected x-marker sources, in visiting order.
  void GetXMarkerDataSources(XMarkerList& sources) const;
  const XMarkerList& GetXMarkerDataSourceList() const { return m_xMarkerSources; }
  // The id of the first x-marker so named, ignoring case; id::invalidID when none is.
  long GetXMarkerIDByName(const AString& name) const;
  // The name of the first x-marker with that id; empty when none has it.
  AString GetXMarkerNameByID(long id) const;
  BaseCartesianPlotDataSource* GetHorizScrollerDataSource() const { return m_pHScrollerDS; }

  // --- BaseDataSourceStats
  void OnClear() override;
  void VisitOther(IPlotDataSource& source) override;

  // --- ICartesianPlotDataSourceVisitor
  void VisitHorizScroller(BaseCartesianPlotDataSource& source) override;
  void VisitXMarker(BaseCartesianPlotDataSource& source) override;
  void VisitLineAxis(BaseCartesianPlotDataSource&) override {}
  void VisitGrid(BaseCartesianPlotDataSource&) override {}
  void VisitCartesianSource(BaseCartesianPlotDataSource&) override {}

 private:
  XMarkerList m_xMarkerSources;
  BaseCartesianPlotDataSource* m_pHScrollerDS = nullptr;
};
