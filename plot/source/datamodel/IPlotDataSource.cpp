/*
 * Gives data sources default behaviour: the name and command updates do nothing, while GetName and
 * SetName report a failure, so a source with a name must override both.
 */
#include "plot/IPlotDataSource.h"

#include "kxcore/diag/Assert.h"

IPlotDataSource::~IPlotDataSource() = default;

void IPlotDataSource::ReAssignName(UtilVelmarNameServer&, IPlotTracePasteContext*) {}

void IPlotDataSource::UpdateReferredNames(IPlotTracePasteContext*) {}

AString IPlotDataSource::GetName() const {
  KX_FAIL("This kind of data source has no name");
  return AString();
}

void IPlotDataSource::SetName(const AString&) { KX_FAIL("This kind of data source takes no name"); }

bool IPlotDataSource::UpdateForCommand(IVelmarCommand*) { return false; }
