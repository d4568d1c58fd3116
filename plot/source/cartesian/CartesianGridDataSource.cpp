/*
 * Supplies a grid's identity to the plot's data model and reads its visibility flags from the
 * attribute server. The flags are not stored here: the source's id is the key under which they are
 * looked up at each call, so a changed attribute shows at the next read.
 */
#include "cartesian/CartesianGridDataSource.h"

#include "datamodel/ICartesianPlotDataSourceVisitor.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/io/SubBlockExchange.h"
#include "plot/CartesianGridDescAttribute.h"
#include "plot/PlotAttributeServer.h"

CartesianGridDataSource::CartesianGridDataSource(long id, PlotAttributeServer* server)
    : BaseCartesianPlotDataSource(id, L"Grid"), m_pServer(server) {}

CartesianGridDataSource::~CartesianGridDataSource() = default;

AString CartesianGridDataSource::GetItemName() const {
  static const AString kItemName(L"CartesianGridDataSource");
  return kItemName;
}

io::ReadError CartesianGridDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  // The helper hands the lambda the nested block, so the base's fields go inside it and not
  // directly into the outer block.
  return io::DoDataExchangeSubBlock(block, reading, *this, [&](io::CBlock& sub) {
    return BasePlotDataSource::DoDataExchange(sub, reading);
  });
}

void CartesianGridDataSource::Accept(ICartesianPlotDataSourceVisitor& visitor) {
  visitor.VisitGrid(*this);
}

void CartesianGridDataSource::GetGridVisibility(bool& xMinor, bool& yMinor, bool& xMajor,
                                                bool& yMajor, bool& border) const {
  const CartesianGridDescAttribute* pCGDA = nullptr;
  // Without a server pCGDA stays null, so a missing server and a missing attribute end in the same
  // check. Callers should initialise their flags, since nothing is written then.
  if (m_pServer != nullptr) m_pServer->GetAttrib(&pCGDA, GetID());
  if (!KX_ASSERT(pCGDA)) return;
  xMinor = pCGDA->GetShowXMinor();
  yMinor = pCGDA->GetShowYMinor();
  xMajor = pCGDA->GetShowXMajor();
  yMajor = pCGDA->GetShowYMajor();
  border = pCGDA->GetShowBorder();
}
