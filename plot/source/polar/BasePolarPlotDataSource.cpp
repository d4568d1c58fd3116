/*
 * Holds what the polar chart's stock sources share: the plot type, which is saved with the source,
 * and an attribute server pointer that is neither saved nor deleted here.
 */
#include "polar/BasePolarPlotDataSource.h"

#include "datamodel/SavedNumberExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/DataExchange.h"
#include "plot/IPlotDataSourceVisitor.h"

BasePolarPlotDataSource::BasePolarPlotDataSource(long id, const AString& name,
                                                 PlotAttributeServer* server, int plotType)
    : BasePlotDataSource(id, name), m_plotType(plotType), m_pServer(server) {}

BasePolarPlotDataSource::~BasePolarPlotDataSource() = default;

void BasePolarPlotDataSource::Accept(IPlotDataSourceVisitor& visitor) { visitor.VisitOther(*this); }

io::ReadError BasePolarPlotDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  // Errors of both steps are added up, so a failure in the base does not stop the plot type from
  // being exchanged.
  io::CReadError err;
  err += BasePlotDataSource::DoDataExchange(block, reading);
  err += DoDataExchangeSaved(block, reading, L"PlotType", m_plotType);
  return err;
}
