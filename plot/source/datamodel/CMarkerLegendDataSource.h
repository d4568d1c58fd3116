#pragma once
// The marker table (kind 0) or the delta-marker table (kind 1).
#include <list>

#include "plot/BasePlotDataSource.h"
#include "plot/IMarkerLegendDataSource.h"

class PLOT_API CMarkerLegendDataSource : public IMarkerLegendDataSource, public BasePlotDataSource {
 public:
  CMarkerLegendDataSource(long id, int kind);
  ~CMarkerLegendDataSource() override;

  int GetMarkerIDs(std::vector<long>& ids) const override;
  bool IsDeltaMarkerLegend() const override { return m_bDelta; }
  void SetMarkers(const std::list<long>& markerIDs) { m_markerIDs = markerIDs; }

  AString GetItemName() const override;
  void Accept(IPlotDataSourceVisitor& visitor) override;
  // The id list and the kind are not saved.
  io::ReadError DoDataExchange(io::CBlock& block, bool reading) override;

 private:
  std::list<long> m_markerIDs;
  bool m_bDelta;
};
