/*
 * Default bodies of IPlotDataSource: the renaming hooks do nothing, UpdateForCommand answers
 * false, and GetName and SetName assert when reached.
 */
#include "plot/IPlotDataSource.h"

#include "kxcore/diag/Assert.h"

IPlotDataSource::~IPlotDataSource() = default;

void IPlotDataSource::ReAssignName(UtilVelmarNameServer&, IPlotTracePasteContext*) {}

void IPlotDataSource::UpdateReferredNames(IPlotTracePasteContext*) {}

AString IPlotDataSource::GetName() const {
  KX_ASSERT(0);
  return AString();
}

void IPlotDataSource::SetName(const AString&) { KX_ASSERT(0); }

bool IPlotDataSource::UpdateForCommand(IVelmarCommand*) { return false; }
