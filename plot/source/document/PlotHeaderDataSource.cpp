/*
 * Exchanges the header's data with a saved block through one sub-block named by GetItemName, with
 * a single routine for both directions, and presents the source to visitors as a header.
 */
#include "document/PlotHeaderDataSource.h"

#include "document/PlotBlockIOUtil.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"
#include "plot/IPlotDataSourceVisitor.h"

PlotHeaderDataSource::PlotHeaderDataSource(long id) : BasePlotDataSource(id, GetPlotItemName(0)) {}

PlotHeaderDataSource::~PlotHeaderDataSource() = default;

void PlotHeaderDataSource::SetProjectFileName(const AString& name) {
  m_headerData.SetProjectFileName(name);
}

AString PlotHeaderDataSource::GetItemName() const { return L"PlotHeaderDataSource"; }

void PlotHeaderDataSource::Accept(IPlotDataSourceVisitor& visitor) { visitor.VisitHeader(*this); }

io::ReadError PlotHeaderDataSource::DoDataExchange(io::CBlock& block, bool reading) {
  io::CBlockPtr sub(GetItemName());
  if (reading) {
    block >> sub;
    // A missing sub-block ends the read before m_headerData is touched or a result is recorded.
    if (!block.Found()) return io::kReadNotFound;
  }
  io::CReadError result = m_headerData.DoDataExchange(*sub, reading);
  // The parent takes the sub-block only after the exchange above has filled it.
  if (!reading) block << sub;
  RecordError(result);
  return result;
}
