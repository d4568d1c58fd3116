/*
 * Gives the horizontal scroller an identity in the data model and nothing more. It stores the
 * base's fields in a named block of its own, and directs a visitor to the call meant for
 * scrollers.
 */
#include "cartesian/CartesianHorizScrollerDataSource.h"

#include "datamodel/ICartesianPlotDataSourceVisitor.h"
#include "kxcore/io/SubBlockExchange.h"

CartesianHorizScrollerDataSource::CartesianHorizScrollerDataSource(long id)
    : BaseCartesianPlotDataSource(id, L"Unnamed") {}

CartesianHorizScrollerDataSource::~CartesianHorizScrollerDataSource() = default;

AString CartesianHorizScrollerDataSource::GetItemName() const {
  static const AString kItemName(L"CartesianHorizScrollerDataSource");
  return kItemName;
}

io::ReadError CartesianHorizScrollerDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  // The base's exchange runs on the nested block, for reading and writing alike.
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    return BasePlotDataSource::DoDataExchange(sub, reading);
  });
}

void CartesianHorizScrollerDataSource::Accept(ICartesianPlotDataSourceVisitor& visitor) {
  visitor.VisitHorizScroller(*this);
}
