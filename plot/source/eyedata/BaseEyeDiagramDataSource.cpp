/*
 * Gives eye data sources their shared defaults: a visitor is sent to its catch-all slot, and the
 * base source's data is exchanged within a sub-block.
 */
#include "plot/BaseEyeDiagramDataSource.h"

#include "kxcore/io/SubBlockExchange.h"
#include "plot/IPlotDataSourceVisitor.h"

BaseEyeDiagramDataSource::BaseEyeDiagramDataSource(long id, const AString& name)
    : BasePlotDataSource(id, name) {}

BaseEyeDiagramDataSource::~BaseEyeDiagramDataSource() = default;

void BaseEyeDiagramDataSource::Accept(IPlotDataSourceVisitor& visitor) {
  visitor.VisitOther(*this);
}

// Reading and writing share this path, so the nesting stays the same in both directions.
io::ReadError BaseEyeDiagramDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    return BasePlotDataSource::DoDataExchange(sub, reading);
  });
}
