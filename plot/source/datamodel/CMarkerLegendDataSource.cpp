/*
 * Keeps the ids that a marker table lists and hands them out in the order SetMarkers gave them.
 * The data exchange passes on only the base's fields, inside a sub-block.
 */
#include "datamodel/CMarkerLegendDataSource.h"

#include "datamodel/PlotItemNames.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/SubBlockExchange.h"
#include "plot/IPlotDataSourceVisitor.h"

// Kind 0 takes item name 3; any other kind takes item name 4 and counts as the delta table.
CMarkerLegendDataSource::CMarkerLegendDataSource(long id, int kind)
    : BasePlotDataSource(id, GetPlotItemName(3 + (kind != 0 ? 1 : 0))), m_bDelta(kind != 0) {}

CMarkerLegendDataSource::~CMarkerLegendDataSource() = default;

int CMarkerLegendDataSource::GetMarkerIDs(std::vector<long>& ids) const {
  ids.assign(m_markerIDs.begin(), m_markerIDs.end());
  return static_cast<int>(ids.size());
}

AString CMarkerLegendDataSource::GetItemName() const { return L"MarkerLegendDataSource"; }

void CMarkerLegendDataSource::Accept(IPlotDataSourceVisitor& visitor) {
  visitor.VisitMarkerLegend(*this);
}

io::ReadError CMarkerLegendDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    return BasePlotDataSource::DoDataExchange(sub, reading);
  });
}
