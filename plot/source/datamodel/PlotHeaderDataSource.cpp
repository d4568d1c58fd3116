/*
 * Holds the header data as a data source and passes its saving and loading on to that data, inside
 * a sub-block of its own.
 */
#include "datamodel/PlotHeaderDataSource.h"

#include "datamodel/PlotItemNames.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "kxcore/io/SubBlockExchange.h"
#include "plot/IPlotDataSourceVisitor.h"

PlotHeaderDataSource::PlotHeaderDataSource(long id) : BasePlotDataSource(id, GetPlotItemName(0)) {}

PlotHeaderDataSource::~PlotHeaderDataSource() = default;

void PlotHeaderDataSource::SetProjectFileName(const AString& name) {
  m_headerData.SetProjectFileName(name);
}

AString PlotHeaderDataSource::GetItemName() const { return L"PlotHeaderDataSource"; }

void PlotHeaderDataSource::Accept(IPlotDataSourceVisitor& visitor) { visitor.VisitHeader(*this); }

io::ReadError PlotHeaderDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  // BasePlotDataSource::DoDataExchange is deliberately not called, unlike in a note: calling it
  // would change what the saved header block contains.
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    return m_headerData.DoDataExchange(sub, reading);
  });
}
